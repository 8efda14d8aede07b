/*
 * Puts small MP3-like files into the test's folder and reads the window's list and genre drop-down
 * back as plain values. A file starts as TagTexts, which the program's own tag class renders into
 * trailer bytes that are written behind a fixed run of audio bytes. ReadTag takes the opposite
 * way, from a path to TagTexts. Expected texts thus pass through the same tag code on both ways,
 * so tests that need exact bytes compare the file itself.
 */
#include "TrackListFixture.h"

#include "platform/testing/UiDriver.h"
#include "tag/Id3Tag.h"

namespace {

constexpr const char AUDIO_BYTES[] = "\xFF\xFB\x90\x44 audio frames";

std::string RenderTag(const TagTexts& texts) {
    CId3Tag tag;
    tag.Clear();
    tag.SetTitle(texts.title.c_str());
    tag.SetArtist(texts.artist.c_str());
    tag.SetAlbum(texts.album.c_str());
    tag.SetYear(texts.year.c_str());
    tag.SetComment(texts.comment.c_str());
    tag.SetGenreByName(CId3Tag::GenreNumberToName(texts.genre));
    TrailerBytes bytes;
    tag.RenderTrailer(bytes);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

CString TrackListTest::MakeFile(const char* name, const TagTexts* tag) const {
    // The length is given because the array ends in a zero byte that must stay out of the file:
    // sizeof is 18, so 17 bytes are written.
    return WriteMp3(name, std::string(AUDIO_BYTES, sizeof AUDIO_BYTES - 1),
                    tag ? RenderTag(*tag) : std::string());
}

CString TrackListTest::MakeTaggedFile(const char* name, const char* title) const {
    const TagTexts tag{title, "Artist", "Album", "1999", "Comment", 17};
    return MakeFile(name, &tag);
}

// Without a tag the caller's texts stay as they were, so check the result before using them.
bool TrackListTest::ReadTag(const CString& path, TagTexts& texts) {
    CId3Tag tag;
    tag.Clear();
    if (!tag.ReadFromFile(path))
        return false;
    texts = {tag.m_title, tag.m_artist, tag.m_album, tag.m_year, tag.m_comment, tag.m_genre};
    return true;
}

std::vector<CString> TrackListTest::PressAnsweringOk(int buttonId, int expectedBoxes) {
    std::vector<CString> texts;
    // The parentheses matter: they make expectedBoxes copies of IDOK, where braces would make a
    // list of two numbers.
    for (const UiDriver::SeenModal& seen :
         PressAnswering(buttonId, std::vector<int>(expectedBoxes, IDOK)))
        texts.push_back(seen.text);
    return texts;
}

CString TrackListTest::Cell(int row, int column) {
    return Dlg().m_fileList.GetItemText(row, column);
}

std::vector<std::vector<std::string>> TrackListTest::Rows() {
    std::vector<std::vector<std::string>> rows;
    const CListCtrl& list = Dlg().m_fileList;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        rows.emplace_back();
        for (int column = COL_PATH; column <= COL_GENRE; ++column)
            rows.back().push_back(list.GetItemText(row, column).Bytes());
    }
    return rows;
}

CString TrackListTest::GenreShown() {
    const CComboBox& combo = Dlg().m_genreCombo;
    CString name;
    // Without a selection the index is negative and the name stays empty.
    if (combo.GetCurSel() >= 0)
        combo.GetLBText(combo.GetCurSel(), name);
    return name;
}

int TrackListTest::GenreIndexOf(const char* name) {
    const CComboBox& combo = Dlg().m_genreCombo;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString item;
        combo.GetLBText(i, item);
        if (item == name)
            return i;
    }
    // Names must match exactly; -1 means that no entry does.
    return -1;
}
