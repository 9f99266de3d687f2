#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const char* program = argc > 0 ? argv[0] : "ovik";
    if (const char* slash = std::strrchr(program, '/'))
        program = slash + 1;
    std::printf("Usage:  %s gamename [options]\n", program);
    return argc > 1 ? 1 : 0;
}
