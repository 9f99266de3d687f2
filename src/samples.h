// Recorded sounds: WAV files of a sample set loaded into memory.
#pragma once

#include <cstdint>
#include <vector>

struct FakeFileHandle;

struct Sample {
    int length;        // bytes of data
    int smpfreq;       // Hz
    int resolution;    // 8 or 16 bits
    std::vector<int8_t> data;   // signed: 8-bit bytes with the top bit flipped, 16-bit little-endian as stored
};

struct SampleSet {
    int total;
    std::vector<Sample*> sample;  // null where the name was empty or the file missing or refused
};

// Null when samples are off, the list is null or empty, or names only an alternative set ("*name").
SampleSet* read_sample_set(const char* const* names, const char* set_name);
Sample* read_wav_sample(FakeFileHandle* file);
void free_samples(SampleSet* set);
