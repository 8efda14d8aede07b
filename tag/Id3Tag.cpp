/*
 * Keeps a tag's texts and genre in memory and converts genres between number and name. The text
 * setters all go through SetText, which stores a text whole with its terminator or changes
 * nothing; the getters rely on that terminator, as strcpy has no other limit. Only the genre's
 * number is kept, so a name outside the table comes back as "(none)".
 */
#include "tag/Id3Tag.h"

#include <cstring>

CId3Tag::CId3Tag() {
    Clear();
}

void CId3Tag::Clear() {
    // Whole buffers are zeroed so that no earlier bytes linger behind a terminator.
    std::memset(m_title, 0, sizeof m_title);
    std::memset(m_artist, 0, sizeof m_artist);
    std::memset(m_album, 0, sizeof m_album);
    std::memset(m_year, 0, sizeof m_year);
    std::memset(m_comment, 0, sizeof m_comment);
    m_genre = GENRE_NONE;
}

bool CId3Tag::SetText(char* target, const char* text) {
    if (text == nullptr)
        return false;
    // The scan stops after 256 bytes, however long the text is. 255 bytes still fit with their
    // terminator; 256 are refused, not cut.
    const std::size_t length = strnlen(text, TAG_TEXT_SIZE);
    if (length >= TAG_TEXT_SIZE)
        return false;
    // The extra byte is the terminator. Bytes of a longer earlier text stay behind it; only Clear
    // wipes the whole buffer.
    std::memcpy(target, text, length + 1);
    return true;
}

bool CId3Tag::SetTitle(const char* text) {
    return SetText(m_title, text);
}
bool CId3Tag::SetArtist(const char* text) {
    return SetText(m_artist, text);
}
bool CId3Tag::SetAlbum(const char* text) {
    return SetText(m_album, text);
}
bool CId3Tag::SetYear(const char* text) {
    return SetText(m_year, text);
}
bool CId3Tag::SetComment(const char* text) {
    return SetText(m_comment, text);
}

void CId3Tag::GetTitle(char* buffer) const {
    std::strcpy(buffer, m_title);
}
void CId3Tag::GetArtist(char* buffer) const {
    std::strcpy(buffer, m_artist);
}
void CId3Tag::GetAlbum(char* buffer) const {
    std::strcpy(buffer, m_album);
}
void CId3Tag::GetYear(char* buffer) const {
    std::strcpy(buffer, m_year);
}
void CId3Tag::GetComment(char* buffer) const {
    std::strcpy(buffer, m_comment);
}

void CId3Tag::SetGenreByName(CString name) {
    m_genre = GenreNameToNumber(name);
}

CString CId3Tag::GetGenreName() const {
    return GenreNumberToName(m_genre);
}

CString CId3Tag::GenreNumberToName(int number) {
    if (number >= 0 && number < GENRE_COUNT)
        return g_genreNames[number];
    return number == GENRE_NONE ? GENRE_NONE_NAME : GENRE_UNKNOWN_NAME;
}

int CId3Tag::GenreNameToNumber(CString name) {
    // "(none)" and "?" are not in the table, so the search alone already gives GENRE_NONE for them.
    for (int number = 0; number < GENRE_COUNT; ++number) {
        if (g_genreNames[number] == name)
            return number;
    }
    return GENRE_NONE;
}
