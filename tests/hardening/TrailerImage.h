#pragma once
// File images for the fault tests: audio bytes, trailers, and what a file must hold after its tag
// was written, computed independently of the code under test's file access.

#include "tag/Id3Tag.h"

#include <string>

// `size` bytes of made-up audio, different for each seed, never containing "TAG".
std::string Audio(std::size_t size, unsigned seed);
// A tag whose title is the text, the other fields fixed, genre 17.
CId3Tag TagTitled(const std::string& title);
// A cleared tag with only the title: what a file without a tag gets when one title is set.
CId3Tag TagWithTitleOnly(const std::string& title);
// The 128 bytes that writing the tag puts into a file.
std::string TrailerOf(const CId3Tag& tag);
// The image after the tag was written: the old trailer replaced, or a new one appended.
std::string AfterWriting(const std::string& before, const CId3Tag& tag);
