#pragma once
// CId3Tag: one ID3v1 tag in memory, five texts and a genre number, and its trailer in a file.
//
// Texts are raw field bytes (Windows-1252 in practice, see tag/Windows1252.h), stored as given: at
// most 255 bytes plus terminator each, cut to the trailer's field widths only when written. The
// genre is always 0 to GENRE_COUNT - 1 or GENRE_NONE; callers give and take it as a name.

#include "platform/String.h"
#include "tag/GenreTable.h"
#include "tag/Id3Trailer.h"

// Size of each text buffer; a text holds at most TAG_TEXT_SIZE - 1 bytes.
inline constexpr int TAG_TEXT_SIZE = 256;

class CId3Tag {
public:
    CId3Tag();
    virtual ~CId3Tag() = default;

    // All texts "", genre GENRE_NONE.
    void Clear();

    // False, and the text unchanged, for a text of TAG_TEXT_SIZE bytes or more (or a null pointer).
    bool SetTitle(const char* text);
    bool SetArtist(const char* text);
    bool SetAlbum(const char* text);
    bool SetYear(const char* text);
    bool SetComment(const char* text);

    // Copy the text with its terminator into a caller's buffer of TAG_TEXT_SIZE bytes.
    void GetTitle(char* buffer) const;
    void GetArtist(char* buffer) const;
    void GetAlbum(char* buffer) const;
    void GetYear(char* buffer) const;
    void GetComment(char* buffer) const;

    // A name outside the table, "" and "(none)" give GENRE_NONE.
    void SetGenreByName(CString name);
    // The table name, "(none)" for GENRE_NONE.
    CString GetGenreName() const;

    // The name of a number; "(none)" for GENRE_NONE, "?" for every other number outside the table.
    static CString GenreNumberToName(int number);
    // The number of a name (exact, case-sensitive); GENRE_NONE for anything not in the table.
    static int GenreNameToNumber(CString name);

    // Fills the record from the file's last 128 bytes. False, with the record unchanged, when the
    // file is missing, unreadable, not a regular file, shorter than 128 bytes or has no "TAG"
    // marker.
    bool ReadFromFile(const char* path);
    // Puts the record into the file as its trailer: overwrites a trailer that is there, else
    // appends one. Never creates, truncates or blocks; false for an empty file or anything not a
    // regular file. A failed write puts the old bytes back and gives false. The record is not
    // changed.
    bool WriteToFile(const char* path) const;

    // The trailer conversion, without any file: ParseTrailer fills the record from 128 bytes
    // (false, record unchanged, without the marker); RenderTrailer gives the 128 bytes of the
    // record.
    bool ParseTrailer(const TrailerBytes& bytes);
    void RenderTrailer(TrailerBytes& bytes) const;

    char m_title[TAG_TEXT_SIZE];
    char m_artist[TAG_TEXT_SIZE];
    char m_album[TAG_TEXT_SIZE];
    char m_year[TAG_TEXT_SIZE];
    int m_genre;
    char m_comment[TAG_TEXT_SIZE];

protected:
    // Replaces the spaces at the end of a field of `width` bytes with zero bytes, scanning from the
    // field's last byte (not from the text's end). The field has a terminator after it.
    static void TrimTrailingSpaces(char* field, int width);
    // Pads a zero-terminated text with spaces up to `width` bytes; a longer text stays unchanged.
    // No terminator is added: the caller copies exactly `width` bytes.
    static void PadWithSpaces(char* text, int width);

private:
    static bool SetText(char* target, const char* text);
    void ReadField(const TrailerBytes& bytes, TrailerField field, char* text);
    static void RenderField(const char* text, TrailerField field, TrailerBytes& bytes);
};
