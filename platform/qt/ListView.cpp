#include "platform/qt/ListView.h"

#include "platform/Resource.h"

#include <QHeaderView>
#include <QMouseEvent>

ListView::ListView(DWORD style, QWidget* parent)
    : QTableView(parent), m_model(new ListModel((style & CTL_SORTED) != 0, this)) {
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode((style & CTL_SINGLESEL) ? QAbstractItemView::SingleSelection
                                             : QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the list for the next control
    setShowGrid(false);
    setWordWrap(false);
    setFrameShape((style & CTL_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    // Rows all have one height, so that 100,000 of them cost no layout work.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (style & CTL_SHOWSELALWAYS) {
        QPalette colours = palette();
        for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
        setPalette(colours);
    }
}

int ListView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& index : rows)
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

bool ListView::SelectRow(int row) {
    if (row < -1 || row >= m_model->RowCount())
        return false;
    if (row < 0) {
        selectionModel()->clear();
        return true;
    }
    const QModelIndex index = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    return true;
}

QPoint ListView::PointBesideRows() const {
    const QRect area = viewport()->rect();
    const int rowsBottom = m_model->RowCount() == 0 ? 0
                                                    : rowViewportPosition(m_model->RowCount() - 1) +
                                                          rowHeight(m_model->RowCount() - 1);
    if (rowsBottom < area.bottom() - 2)
        return QPoint(area.left() + 5, (rowsBottom + area.bottom()) / 2);
    const int columnsRight = horizontalHeader()->length() - horizontalOffset();
    if (columnsRight < area.right() - 2)
        return QPoint((columnsRight + area.right()) / 2, area.top() + 5);
    return QPoint(-1, -1);
}

void ListView::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    // A click beside the rows leaves no row selected; Qt would keep the old selection.
    if (!indexAt(event->position().toPoint()).isValid())
        selectionModel()->clear();
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
}

// The click is reported when the button comes up, with the selection already changed.
void ListView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    if (onMouseClick)
        onMouseClick();
}
