#include "tag/Id3Tag.h"

#include "tag/RegularFile.h"
#include "tag/TagWrite.h"
#include "tag/TrailerSnapshot.h"

#include <algorithm>

namespace {

// The open file's identity and last bytes; Unknown when they cannot be read.
CTrailerSnapshot SnapshotOf(CRegularFile& file) {
    CTrailerSnapshot snapshot;
    const long long size = file.GetSize();
    const int length = static_cast<int>(std::min<long long>(size, TRAILER_SIZE));
    if (!file.ReadAt(size - length, snapshot.end.data(), static_cast<std::size_t>(length)))
        return CTrailerSnapshot{};
    snapshot.identity = file.GetIdentity();
    snapshot.endLength = length;
    snapshot.kind = length == TRAILER_SIZE && HasTrailerMarker(snapshot.end)
                        ? CTrailerSnapshot::Kind::Trailer
                        : CTrailerSnapshot::Kind::NoTrailer;
    return snapshot;
}

// Writes the trailer over the one `before` saw, or after the last byte. A failed write puts back
// the old trailer, or cuts an append off again. The result of closing counts.
bool PutTrailer(CRegularFile& file, const CTrailerSnapshot& before, const TrailerBytes& trailer) {
    const bool replacing = before.kind == CTrailerSnapshot::Kind::Trailer;
    const long long position = file.GetSize() - (replacing ? TRAILER_SIZE : 0);
    if (!file.WriteAt(position, trailer.data(), trailer.size())) {
        if (replacing)
            file.WriteAt(position, before.end.data(), before.end.size());
        else
            file.Truncate(file.GetSize());
        return false;
    }
    return file.Close();
}

} // namespace

CTrailerSnapshot ReadTrailerSnapshot(const char* path) {
    CRegularFile file;
    if (!file.Open(path, CRegularFile::Mode::Read))
        return {};
    const CTrailerSnapshot snapshot = SnapshotOf(file);
    return file.Close() ? snapshot : CTrailerSnapshot{};
}

bool IsFileRead(const char* path, const CTrailerSnapshot& read) {
    CRegularFile file;
    return read.kind != CTrailerSnapshot::Kind::Unknown &&
           file.Open(path, CRegularFile::Mode::Read) && file.GetIdentity() == read.identity;
}

bool WriteTrailerChecked(const char* path, const CTrailerSnapshot& read,
                         const TrailerBytes& trailer, CTrailerSnapshot& written) {
    if (read.kind == CTrailerSnapshot::Kind::Unknown)
        return false;
    CRegularFile file;
    if (!file.Open(path, CRegularFile::Mode::Update) || file.GetSize() == 0)
        return false;
    // The same file (not another one now under the path), ending as it ended when read.
    if (SnapshotOf(file) != read || !PutTrailer(file, read, trailer))
        return false;
    written = {CTrailerSnapshot::Kind::Trailer, read.identity, TRAILER_SIZE, trailer};
    return true;
}

std::optional<TrailerBytes> TrailerToWrite(const CTrailerSnapshot& read, const CTagCells& cells) {
    const bool hadTrailer = read.kind == CTrailerSnapshot::Kind::Trailer;
    const TrailerBytes trailer = MergeTrailer(hadTrailer ? &read.end : nullptr, cells);
    // A file without a trailer always gets one, even a trailer of empty texts.
    if (hadTrailer && trailer == read.end)
        return std::nullopt;
    return trailer;
}

CRowWrite WriteTagCells(const char* path, const CTrailerSnapshot& read, const CTagCells& cells) {
    const std::optional<TrailerBytes> trailer = TrailerToWrite(read, cells);
    if (!trailer)
        return {RowWriteOutcome::Unchanged, read};
    CTrailerSnapshot written;
    if (!WriteTrailerChecked(path, read, *trailer, written))
        return {RowWriteOutcome::Failed, read};
    return {RowWriteOutcome::Written, written};
}

bool CId3Tag::ReadFromFile(const char* path) {
    const CTrailerSnapshot snapshot = ReadTrailerSnapshot(path);
    return snapshot.kind == CTrailerSnapshot::Kind::Trailer && ParseTrailer(snapshot.end);
}

// Only the trailer's 128 bytes are written, in place, instead of rewriting the whole file: a
// failure part-way can then never lose the audio data, and no copy of the file is held in memory.
bool CId3Tag::WriteToFile(const char* path) const {
    CRegularFile file;
    if (!file.Open(path, CRegularFile::Mode::Update) || file.GetSize() == 0)
        return false;
    const CTrailerSnapshot before = SnapshotOf(file);
    if (before.kind == CTrailerSnapshot::Kind::Unknown)
        return false;
    TrailerBytes trailer;
    RenderTrailer(trailer);
    return PutTrailer(file, before, trailer);
}
