#include "hiscore.h"

// No high-score database is read yet, so there is nothing to load or write back.
void hiscore_init(const char*)
{
}

void hiscore_reset()
{
}

void hiscore_update()
{
}

void hiscore_close()
{
}
