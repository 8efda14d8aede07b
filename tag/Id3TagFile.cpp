#include "tag/Id3Tag.h"

#include "tag/RegularFile.h"

namespace {

// Where the new trailer goes: over the old one when the last 128 bytes begin with "TAG", else
// after the last byte. `previous` receives the last 128 bytes when the file has that many.
// -1 when they cannot be read.
long long FindTrailerPosition(CRegularFile& file, TrailerBytes& previous) {
    const long long size = file.GetSize();
    if (size < TRAILER_SIZE)
        return size;
    if (!file.ReadAt(size - TRAILER_SIZE, previous.data(), previous.size()))
        return -1;
    return HasTrailerMarker(previous) ? size - TRAILER_SIZE : size;
}

// After a failed write: the old trailer goes back, or an append is cut off again.
void PutBack(CRegularFile& file, long long position, const TrailerBytes& previous) {
    if (position < file.GetSize())
        file.WriteAt(position, previous.data(), previous.size());
    else
        file.Truncate(file.GetSize());
}

} // namespace

bool CId3Tag::ReadFromFile(const char* path) {
    CRegularFile file;
    if (!file.Open(path, CRegularFile::Mode::Read) || file.GetSize() < TRAILER_SIZE)
        return false;
    TrailerBytes bytes;
    if (!file.ReadAt(file.GetSize() - TRAILER_SIZE, bytes.data(), bytes.size()) || !file.Close())
        return false;
    return ParseTrailer(bytes);
}

// Only the trailer's 128 bytes are written, in place, instead of rewriting the whole file: a
// failure part-way can then never lose the audio data, and no copy of the file is held in memory.
bool CId3Tag::WriteToFile(const char* path) const {
    CRegularFile file;
    if (!file.Open(path, CRegularFile::Mode::Update) || file.GetSize() == 0)
        return false;
    TrailerBytes previous{};
    const long long position = FindTrailerPosition(file, previous);
    if (position < 0)
        return false;
    TrailerBytes trailer;
    RenderTrailer(trailer);
    if (!file.WriteAt(position, trailer.data(), trailer.size())) {
        PutBack(file, position, previous);
        return false;
    }
    return file.Close();
}
