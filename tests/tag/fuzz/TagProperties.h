#pragma once
// What every tag record and trailer must satisfy, shared by the tag fuzz targets.

#include "tag/Id3Tag.h"
#include "tag/TagWrite.h"

#include <string>

// A record's five texts and genre name as plain strings, for comparing records.
struct RecordTexts {
    std::string title, artist, album, year, comment;
    std::string genre = "(none)";
    bool operator==(const RecordTexts&) const = default;
};

// One text of the record: where it lies in a trailer and how it is reached.
struct TextField {
    TrailerField field;
    std::string RecordTexts::*text;
    bool (CId3Tag::*set)(const char*);
    void (CId3Tag::*get)(char*) const;
    CString CTagCells::*cell;
};
extern const TextField TEXT_FIELDS[5];

RecordTexts TextsOf(const CId3Tag& tag);

// The text a field's bytes read as: the spaces at the field's end dropped, then cut at a zero byte.
std::string ReadAsText(std::string fieldBytes);
// The bytes a text is written as in a field of `width` bytes: padded with spaces or cut.
std::string WrittenAs(const std::string& text, int width);

// This process's scratch file, made on first use and removed at exit, rewritten for every input.
const char* ScratchPath();
void WriteScratchFile(const std::string& bytes);
std::string ScratchFileContents();

// Renders the record, checks its 128 bytes field by field and that they parse back to the record
// within the field widths. Gives the rendered trailer.
TrailerBytes CheckRenderParsesBack(const CId3Tag& tag);
