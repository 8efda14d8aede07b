#pragma once
// The widget of a list control in report view: a table of text rows over ListModel, one selected
// row at most, a callback for every mouse click inside it, after the click has changed the
// selection, and another for every key press that selected another row. A cell whose text is cut
// shows it whole as a tooltip. Private to platform/.

#include "platform/Types.h"
#include "platform/qt/ListModel.h"

#include <QTableView>
#include <functional>

class ListView : public QTableView {
public:
    ListView(DWORD style, QWidget* parent);

    ListModel& Model() { return *m_model; }
    const ListModel& Model() const { return *m_model; }
    int SelectedRow() const; // -1 when none
    bool SelectRow(int row); // -1 clears; no callback
    // Where a click lands beside the rows (below the last row or right of the last column), or
    // (-1, -1) when the rows fill the view.
    QPoint PointBesideRows() const;

    std::function<void()> onMouseClick;
    std::function<void()> onKeySelect;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    bool MoveByKey(const QKeyEvent& event);
    int PageRows() const;
    bool IsCut(const QModelIndex& index, const QString& text) const;

    ListModel* m_model;
    bool m_leftPressed = false;
};
