#pragma once
// CBrisktuneDlg: the main window. One class; its member functions live in the folder of the
// subsystem they belong to:
//   app/BrisktuneDlg.cpp                  members, data exchange, message map, start-up, about
//   tracklist/BrisktuneDlgTrackList.cpp   adding files, reading tags, clearing the list
//   tracklist/BrisktuneDlgDropFiles.cpp   adding dropped files and the command line's
//   tracklist/BrisktuneDlgEditFields.cpp  the edit fields and the rows, "All ->" buttons
//   tracklist/BrisktuneDlgWriteTags.cpp   writing all tags
//   rename/BrisktuneDlgRename.cpp         the name pattern and renaming all files

#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/ListBox.h"
#include "platform/ListCtrl.h"
#include "platform/ProgressCtrl.h"
#include "res/ResourceIds.h"
#include "tracklist/RowFiles.h"

#include <vector>

// Columns of the track list.
enum {
    COL_PATH = 0,
    COL_TRACK = 1,
    COL_TITLE = 2,
    COL_ARTIST = 3,
    COL_ALBUM = 4,
    COL_YEAR = 5,
    COL_COMMENT = 6,
    COL_GENRE = 7,
};

class CBrisktuneDlg : public CDialog {
public:
    explicit CBrisktuneDlg(CWnd* pParent = nullptr);
    enum { IDD = IDD_BRISKTUNE_DIALOG };

    const AFX_MSGMAP* GetMessageMap() const override;

    // Controls and data, bound by DoDataExchange in this order.
    CComboBox m_genreCombo;
    CEdit m_namePatternEdit;
    CEdit m_statusEdit;
    CProgressCtrl m_progress;
    CEdit m_trackEdit;
    CListBox m_hiddenList;
    CListCtrl m_fileList;
    CEdit m_yearEdit;
    CEdit m_commentEdit;
    CEdit m_albumEdit;
    CEdit m_artistEdit;
    CEdit m_titleEdit;
    CEdit m_pathEdit;
    CString m_pathText;

    HICON m_hIcon;
    int m_currentRow; // the row the edit fields stand for, or -1
    // Files and folders to add once the window runs (the command line's); set before it opens.
    std::vector<CString> m_startPaths;
    CString m_dialogFolder; // the folder the open-file dialog last showed, "" before
    CRowFiles m_rowFiles;   // what each row's file held when last read or written

    // Track list (tracklist/).
    bool IsPathInList(const CString& path) const;
    // Adds a row for every path not yet in the list, in the order given, then reads all tags.
    void AddPaths(const std::vector<CString>& paths);
    // Adds the files that dropped or given paths stand for (folders searched for MP3 files), as
    // AddPaths; nothing happens when they stand for no file.
    void AddGivenPaths(const std::vector<CString>& paths);
    void ReadAllTags();
    void LoadSelectedRow();
    void StoreFieldsInRow(int row);
    // Stores the fields into m_currentRow and loads the selected row, which becomes the current
    // one; with no row selected the current row is highlighted again, so that the highlight always
    // shows the row the fields stand for.
    void MoveFieldsToSelectedRow();
    void SelectCurrentRow();              // highlights m_currentRow, or nothing when it is -1
    bool ApplyFieldToAllRows(int column); // false, nothing changed, for a column other than 2..7
    // False when the row's file could not be written (the caller reports it); true also when the
    // file already held what the row shows and was left alone.
    bool WriteRowTag(int row);

    // Renaming (rename/).
    CString BuildNewName(int row);
    bool SplitPath(CString path, CString& directory, CString& name) const;

    // Command handlers, routed by the message map.
    void OnAddFiles();
    void OnDropFiles(HDROP hDropInfo);
    void OnClearList();
    void OnClickFileList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemChangedFileList(NMHDR* pNMHDR, LRESULT* pResult); // a key selected another row
    void OnAllTitle();
    void OnAllArtist();
    void OnAllAlbum();
    void OnAllYear();
    void OnAllGenre();
    void OnAllComment();
    void OnWriteAllTags();
    void OnRenameAll();
    void OnQuit();
    void OnClose();
    void OnAbout();
    void OnDefaultNames();
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HICON OnQueryDragIcon();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};
