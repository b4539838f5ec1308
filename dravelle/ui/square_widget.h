#pragma once

#include "dravelle/document/animation_store.h"
#include "dravelle/editor/dot_tools.h"

#include <QCursor>
#include <QImage>
#include <QWidget>

class QPainter;

#include <functional>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace dravelle::ui {

// The editing square: shows the dot tools' square (or a preview picture over
// it) and forwards the mouse to the tools in the square's pixel coordinates.
// The cell size follows the widget's size (never below 6 pixels); a resize in
// the middle of a stroke waits until the stroke ends.
//
// It takes the keyboard focus (a click gives it), and the keyboard draws as
// the mouse does: the arrow keys move a cell cursor, shown while the square
// has the focus; Space applies the tool there as a click would (the line,
// rectangle and ellipse take two: start and end, the shape following the
// cursor in between); Shift+Space erases the dot as the right button does.
class SquareWidget : public QWidget {
    Q_OBJECT

public:
    explicit SquareWidget(document::AnimationStore &store, QWidget *parent = nullptr);

    editor::DotTools &tools() { return *m_tools; }
    const editor::DotTools &tools() const { return *m_tools; }
    int cellSize() const { return m_tools->square().geometry().cellSize; }
    // The square's top-left corner in the widget.
    QPoint squareOrigin() const;

    void setTool(editor::Tool tool);
    // The symmetry the tools draw with; its axes are drawn faintly over the
    // square (display only, never read back).
    void setSymmetry(editor::Symmetry symmetry);
    // Draws the working page again (after a selection, Clear, a template...).
    void redrawPage();
    // A preview picture shown instead of the square; a null image ends it.
    void showPreview(const QImage &picture);

    // The onion skin: the previous page's lit dots shown faintly on the dark
    // dots of the square. Display only; off at the start.
    void setOnionSkin(bool on);
    bool onionSkin() const { return m_onionSkin; }
    // The picture shown for the square now (onion skin included).
    QImage shownSquare() const;
    // The cell the keyboard draws at.
    QPoint keyCell() const { return m_keyCell; }

    // Asked before a stroke begins; true refuses it (the guard tells the
    // user why). Used while the page list is about to be replaced.
    void setInputGuard(std::function<bool()> refuse) { m_refuseInput = std::move(refuse); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A stroke began: the animation is being changed.
    void strokeStarted();
    // A stroke ended and the working page went to the current page.
    void pageCommitted();
    void colourPicked(int colourBits);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool moveKeyCell(int key);
    void keyStroke(bool erase);
    void beginStroke(const std::function<editor::ToolEffect()> &down);
    void describeKeyCell();
    void fitCellSize();
    const QImage &squareWithAxes();
    std::vector<std::vector<std::pair<int, QRgb>>> axisRows(int side) const;
    void apply(const editor::ToolEffect &effect);
    void updateCursor(QPoint widgetPos);
    QPoint toSquare(QPoint widgetPos) const { return widgetPos - squareOrigin(); }

    document::AnimationStore &m_store;
    std::unique_ptr<editor::DotTools> m_tools;
    QImage m_preview;
    std::function<bool()> m_refuseInput;
    bool m_onionSkin = false;
    QPoint m_keyCell;
    bool m_keyShape = false;  // a line, rectangle or ellipse begun by Space
    std::optional<editor::Tool> m_cursorTool;  // the tool m_toolCursor shows
    QCursor m_toolCursor;
    QImage m_shown;  // squareWithAxes()
    std::vector<std::vector<std::pair<int, QRgb>>> m_axisRows;  // axisRows()
    int m_axisResolution = 0;                                   // the resolution they were worked out for
    bool m_axesStale = true;
    bool m_shownOnion = false;
    QRgb m_shownBackground = 0;
};

} // namespace dravelle::ui
