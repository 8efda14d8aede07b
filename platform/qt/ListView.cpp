#include "platform/qt/ListView.h"

#include "platform/ListNavigation.h"
#include "platform/Resource.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <optional>

namespace {

// The plain keys that move between rows. Qt moves Home and End between the columns of a row, and
// after Tab its current cell is unselected, so that Down would skip the first row: these keys
// follow the list's own rule instead.
std::optional<ListMoveKey> MoveKeyOf(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Up:
        return ListMoveKey::Up;
    case Qt::Key_Down:
        return ListMoveKey::Down;
    case Qt::Key_PageUp:
        return ListMoveKey::PageUp;
    case Qt::Key_PageDown:
        return ListMoveKey::PageDown;
    case Qt::Key_Home:
        return ListMoveKey::Home;
    case Qt::Key_End:
        return ListMoveKey::End;
    default:
        return std::nullopt;
    }
}

} // namespace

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

// Every key that leaves another row selected (moves, Ctrl+Home, typing the start of a path, Space)
// is reported; no key leaves the list without a selected row once it had one.
void ListView::keyPressEvent(QKeyEvent* event) {
    const int before = SelectedRow();
    if (MoveByKey(*event))
        event->accept();
    else
        QTableView::keyPressEvent(event);
    const int after = SelectedRow();
    if (after < 0 && before >= 0)
        SelectRow(before); // Ctrl+Space would take the selection away
    else if (after != before && onKeySelect)
        onKeySelect();
}

bool ListView::MoveByKey(const QKeyEvent& event) {
    const std::optional<ListMoveKey> key = MoveKeyOf(event);
    if (!key)
        return false;
    const int row = RowAfterMoveKey(*key, SelectedRow(), m_model->RowCount(), PageRows());
    if (row >= 0) {
        SelectRow(row);
        scrollTo(m_model->index(row, 0));
    }
    return true;
}

int ListView::PageRows() const {
    const int rowHeight = verticalHeader()->defaultSectionSize();
    return rowHeight > 0 ? std::max(1, viewport()->height() / rowHeight) : 1;
}

// The tooltip is the whole text of a cut cell (the end of a long path is the file's name), and
// nothing for a cell that shows all of its text.
bool ListView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
    if (IsCut(index, text))
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    else
        QToolTip::hideText();
    return true;
}

// The cell draws its text between two margins of the style's focus frame and one pixel.
bool ListView::IsCut(const QModelIndex& index, const QString& text) const {
    if (text.isEmpty())
        return false;
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(text) > visualRect(index).width() - 2 * margin;
}
