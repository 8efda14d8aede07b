#pragma once
// Numbers of the program's resources and of the controls of its dialogs.

// Dialog templates, strings, icons.
constexpr unsigned IDD_ABOUTBOX = 100;
constexpr unsigned IDS_ABOUTBOX = 101;
constexpr unsigned IDD_BRISKTUNE_DIALOG = 102;
constexpr unsigned IDR_MAINFRAME = 128;

// System-menu command of the about box; its low four bits are zero as system commands require.
constexpr unsigned IDM_ABOUTBOX = 0x0010;

// Controls of the main window.
constexpr int IDC_HIDDEN_LIST = 1001;
constexpr int IDC_PATH = 1002;
constexpr int IDC_ARTIST = 1003;
constexpr int IDC_ALBUM = 1004;
constexpr int IDC_YEAR = 1005;
constexpr int IDC_COMMENT = 1006;
constexpr int IDC_GENRE = 1009;
constexpr int IDC_ADD_FILES = 1016;
constexpr int IDC_CLEAR_LIST = 1017;
constexpr int IDC_TITLE = 1018;
constexpr int IDC_READ_TAGS = 1026;
constexpr int IDC_FILE_LIST = 1027;
constexpr int IDC_WRITE_CURRENT = 1029;
constexpr int IDC_TRACK = 1030;
constexpr int IDC_APPLY_CHECKED = 1032;
constexpr int IDC_WRITE_ALL = 1033;
constexpr int IDC_ALL_TITLE = 1034;
constexpr int IDC_ALL_ARTIST = 1035;
constexpr int IDC_ALL_ALBUM = 1036;
constexpr int IDC_ALL_YEAR = 1037;
constexpr int IDC_ALL_GENRE = 1038;
constexpr int IDC_ALL_COMMENT = 1039;
constexpr int IDC_PROGRESS = 1040;
constexpr int IDC_STATUS = 1041;
constexpr int IDC_CLOSE = 1043;
constexpr int IDC_QUIT = 1044;
constexpr int IDC_ABOUT = 1045;
constexpr int IDC_NAME_PATTERN = 1047;
constexpr int IDC_RENAME_ALL = 1048;
constexpr int IDC_DEFAULT_NAMES = 1049;
constexpr int IDC_PARAM_COMBO = 1053;
constexpr int IDC_TEST = 1054;
// Labels and group boxes with numbers of their own (1007, 1008, 1010-1015, 1019, 1031) are only
// named by number in the template.
