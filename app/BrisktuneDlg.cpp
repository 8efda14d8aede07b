// CBrisktuneDlg: construction, data exchange, message map, start-up, quitting, the about box.
#include "app/BrisktuneDlg.h"

#include "app/AboutDlg.h"
#include "app/BrisktuneDlgColumns.h"
#include "platform/DropFiles.h"
#include "platform/Menu.h"
#include "platform/PaintDC.h"
#include "platform/Resource.h"
#include "platform/WinApp.h"
#include "tag/Id3Tag.h"
#include "tag/Windows1252.h"

namespace {

constexpr const char* kDefaultNamePattern = "[%n] - %a - %t .mp3";

// Where the window system gives no system menu, the About button alone opens the about box.
void AddAboutEntry(CWnd& window) {
    CMenu* menu = window.GetSystemMenu(false);
    if (menu == nullptr)
        return;
    CString text;
    if (!AfxLoadString(IDS_ABOUTBOX, text) || text.IsEmpty())
        return;
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, text);
}

void InsertListColumns(CListCtrl& list) {
    for (const ListColumn& column : LIST_COLUMNS) {
        list.InsertColumn(column.column, column.title, LVCFMT_LEFT);
        list.SetColumnWidth(column.column, column.width);
    }
}

// The drop-down sorts as it goes, so "(none)" and the names end up in alphabetical order.
void FillGenreCombo(CComboBox& combo) {
    combo.AddString(CId3Tag::GenreNumberToName(GENRE_NONE));
    for (int number = 0; number < GENRE_COUNT; ++number)
        combo.AddString(CId3Tag::GenreNumberToName(number));
}

// The tag texts are also kept to what a trailer can hold.
void LimitFields(CBrisktuneDlg& dlg) {
    for (const ListColumn& column : LIST_COLUMNS) {
        if (column.editChars == 0)
            continue;
        CEdit& edit = dlg.*column.edit;
        edit.LimitText(column.editChars);
        if (column.windows1252)
            edit.SetCharacterFilter(IsWindows1252Encodable,
                                    "This character cannot be stored in an ID3v1 tag.");
    }
}

} // namespace

CBrisktuneDlg::CBrisktuneDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)), m_currentRow(-1) {}

const AFX_MSGMAP* CBrisktuneDlg::GetMessageMap() const {
    using D = CBrisktuneDlg;
    static const AFX_MSGMAP_ENTRY entries[] = {
        OnWmSysCommand(&D::OnSysCommand),
        OnWmPaint(&D::OnPaint),
        OnWmQueryDragIcon(&D::OnQueryDragIcon),
        OnBnClicked(IDC_ADD_FILES, &D::OnAddFiles),
        OnWmDropFiles(&D::OnDropFiles),
        OnBnClicked(IDC_CLEAR_LIST, &D::OnClearList),
        OnNotify(NM_CLICK, IDC_FILE_LIST, &D::OnClickFileList),
        OnNotify(LVN_ITEMCHANGED, IDC_FILE_LIST, &D::OnItemChangedFileList),
        OnBnClicked(IDC_WRITE_ALL, &D::OnWriteAllTags),
        OnBnClicked(IDC_ALL_TITLE, &D::OnAllTitle),
        OnBnClicked(IDC_ALL_ARTIST, &D::OnAllArtist),
        OnBnClicked(IDC_ALL_ALBUM, &D::OnAllAlbum),
        OnBnClicked(IDC_ALL_YEAR, &D::OnAllYear),
        OnBnClicked(IDC_ALL_COMMENT, &D::OnAllComment),
        OnBnClicked(IDC_QUIT, &D::OnQuit),
        OnBnClicked(IDC_ABOUT, &D::OnAbout),
        OnBnClicked(IDC_DEFAULT_NAMES, &D::OnDefaultNames),
        OnBnClicked(IDC_RENAME_ALL, &D::OnRenameAll),
        OnWmClose(&D::OnClose),
        OnBnClicked(IDC_ALL_GENRE, &D::OnAllGenre),
    };
    static const AFX_MSGMAP map{CDialog::GetMessageMap(), entries};
    return &map;
}

void CBrisktuneDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GENRE, m_genreCombo);
    DDX_Control(pDX, IDC_NAME_PATTERN, m_namePatternEdit);
    DDX_Control(pDX, IDC_STATUS, m_statusEdit);
    DDX_Control(pDX, IDC_PROGRESS, m_progress);
    DDX_Control(pDX, IDC_TRACK, m_trackEdit);
    DDX_Control(pDX, IDC_HIDDEN_LIST, m_hiddenList);
    DDX_Control(pDX, IDC_FILE_LIST, m_fileList);
    DDX_Control(pDX, IDC_YEAR, m_yearEdit);
    DDX_Control(pDX, IDC_COMMENT, m_commentEdit);
    DDX_Control(pDX, IDC_ALBUM, m_albumEdit);
    DDX_Control(pDX, IDC_ARTIST, m_artistEdit);
    DDX_Control(pDX, IDC_TITLE, m_titleEdit);
    DDX_Control(pDX, IDC_PATH, m_pathEdit);
    DDX_Text(pDX, IDC_PATH, m_pathText);
}

bool CBrisktuneDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    AddAboutEntry(*this);
    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);
    InsertListColumns(m_fileList);
    m_currentRow = -1;
    m_statusEdit.SetWindowText("Welcome!");
    m_namePatternEdit.SetWindowText(kDefaultNamePattern);
    FillGenreCombo(m_genreCombo);
    LimitFields(*this);
    DragAcceptFiles(true);
    // The command line's files arrive as a drop does, once the window is shown and running.
    if (!m_startPaths.empty())
        PostMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(AfxNewDropFiles(m_startPaths)));
    return true; // focus to the first tab stop, the track field
}

// Unwritten changes are dropped without a question, whichever way the window is closed.
void CBrisktuneDlg::OnQuit() {
    DestroyWindow();
}

void CBrisktuneDlg::OnClose() {
    DestroyWindow();
}

void CBrisktuneDlg::OnDefaultNames() {
    m_namePatternEdit.SetWindowText(kDefaultNamePattern);
}

void CBrisktuneDlg::OnAbout() {
    CAboutDlg about(this);
    about.DoModal();
}

void CBrisktuneDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // The low four bits of a system command belong to the window system.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX)
        OnAbout();
    else
        CDialog::OnSysCommand(nID, lParam);
}

void CBrisktuneDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    CRect client;
    GetClientRect(&client);
    const int x = (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HICON CBrisktuneDlg::OnQueryDragIcon() {
    return m_hIcon;
}
