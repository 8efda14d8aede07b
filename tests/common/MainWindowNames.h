#pragma once
// The names assistive tools must read for the main window's controls, for the tests of every
// window system: edit fields, the drop-down and the list by their labels, the "All ->" buttons
// (alike on screen) by the field they copy, the status line and the progress bar by names of
// their own.

#include "res/ResourceIds.h"

#include <utility>

inline constexpr std::pair<int, const char*> kMainWindowNames[] = {
    {IDC_TRACK, "CD Track Number"},
    {IDC_TITLE, "Title"},
    {IDC_ARTIST, "Artist"},
    {IDC_ALBUM, "Album"},
    {IDC_YEAR, "Year"},
    {IDC_GENRE, "Genre"},
    {IDC_COMMENT, "Comment"},
    {IDC_PATH, "File's Path"},
    {IDC_NAME_PATTERN, "New name settings"},
    {IDC_FILE_LIST, "MP3 Files"},
    {IDC_ALL_TITLE, "All -> Title"},
    {IDC_ALL_ARTIST, "All -> Artist"},
    {IDC_ALL_ALBUM, "All -> Album"},
    {IDC_ALL_YEAR, "All -> Year"},
    {IDC_ALL_GENRE, "All -> Genre"},
    {IDC_ALL_COMMENT, "All -> Comment"},
    {IDC_STATUS, "Status"},
    {IDC_PROGRESS, "Progress"},
};
