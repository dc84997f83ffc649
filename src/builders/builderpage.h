// BuilderPage: the page shape of the four builders. A list of targets as option buttons
// (Option1), a bank holding piles of identical pieces, and a board with invisible slots. The
// pupil drags a piece from the bank; let go over the board it jumps to the nearest free
// slot; the page's check button judges the board and shows a coloured verdict. "Start
// Again" and a new target empty the board; one target is drawn at random when the page opens.
//
// How a builder uses it:
//   - The window content holds the option buttons, the pieces (element 0 of each array on
//     its pile; the copies are made at load), the board shape, the bank box, the verdict
//     labels and the Label3 buttons (0 Menu, 1 check, 2 Previous, 3 Next, 4 Start Again).
//   - The content's "builder" object says where everything is (content/README.md lists
//     its keys): the board, the bank, the piece arrays with their kinds and piles, the slot
//     corners (a list, a grid rule, or another builder's slots moved by an offset), the
//     labels a drop hides, the starting draw and the instruction text.
//   - The window class chooses the variant (locking or recounting), where a piece dropped
//     off the board goes, and writes the target's data and the check.
#pragma once

#include "slotsearch.h"

#include "pages/pagewindow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <vector>

namespace ql {
struct WindowContent;
}

namespace quillon {

// Locking: a piece that lands marks its slot and is disabled until the board is emptied.
// Recounting: pieces stay movable and the slots are worked out from the pieces' places
// after every drop.
enum class BuilderVariant { Locking, Recounting };

// Where a piece let go off the board goes.
enum class OffBoard { Stays, ToPile, ToHome };

// One array of pieces as the content gives it.
struct PieceArray {
    QString array;                  // "Image1", "Label10"
    int16_t last = 0;               // elements 0..last; those above 0 are made at load unless designed
    bool designed = false;          // every element is in the content
    std::vector<int16_t> kinds;     // the kind of each element (one entry: all alike)
    // The pile, from the bank's Left and Top; or, with `home`, each element's own place,
    // from its home marker home(homeFirst + i).
    ql::Twips pileLeft = 0, pileTop = 0;
    QString home;
    int16_t homeFirst = 0;
};

struct ControlRef {
    QString name;
    int16_t index = ql::kNoIndex;
};

// The content's "builder" object, read and checked.
struct BuilderLayout {
    ControlRef board;
    ControlRef bank;
    std::vector<PieceArray> pieces;
    ql::Twips slotSize = 480;
    std::vector<SlotCorner> corners;
    std::vector<ControlRef> hides;  // hidden by every drop, choice and Start Again
    int16_t draw = 1;               // K: the starting target is one of `draw` options...
    int16_t drawFirst = 0;          // ...counted from this one
    QString drawTimer;              // drawn on this one-shot timer's tick instead of at load
    QString instruction;            // Label7(0): this, the option's caption, then instructionEnd
    QString instructionEnd = QStringLiteral(".");
    QJsonArray targets;             // the window class's own data, one entry per option
};

// Reads the "builder" object of a window's content; faults name the file and the field.
BuilderLayout readBuilderLayout(const QString& window);
BuilderLayout readBuilderLayout(const ql::WindowContent& content);
// Refuses a window's builder content: throws ContentError naming the file and the field.
[[noreturn]] void builderContentFault(const QString& window, const QString& field, const QString& what);

class BuilderPage : public PageWindow {
public:
    BuilderPage(QString className, BuilderVariant variant, OffBoard offBoard);

    const BuilderLayout& layout() const { return layout_; }

    // A piece: its array (index into layout().pieces) and element.
    struct Piece {
        int group = 0;
        int16_t index = 0;
    };
    ql::Control& pieceControl(Piece p);
    int16_t pieceKind(Piece p) const;
    std::vector<Piece> allPieces() const;
    // Whether the piece lies exactly on the slot (as a landing puts it).
    bool liesOn(Piece p, int slot);

    // 0: the slot is free; otherwise the kind of the piece on it.
    std::vector<int16_t> SlotState;
    int16_t NearestSlot = -1;

    // The buttons' work.
    void StartAgain();
    virtual void Check() = 0;
    void chooseTarget(int16_t index);

protected:
    // Set-up, bar and colours, the copies of the pieces, then the starting draw.
    void Form_Load() override;
    void navButtonClicked(int16_t index) override;

    // Hooks for the window classes.
    virtual void recordTarget(int16_t index) { Q_UNUSED(index); }
    virtual void showTarget(int16_t index) { Q_UNUSED(index); }
    // After a piece has been moved by the drag, a landing or a reset.
    virtual void pieceMoved(Piece p) { Q_UNUSED(p); }
    // At load, after the copies of the pieces are made and before the starting draw.
    virtual void setUpPieces() {}
    // Whether dragging brings the piece to the front.
    virtual bool raisesOnDrag() const { return true; }

    // The target display of the Nucleus and Atom Builders: Label7(10) the symbol, Label7(11)
    // the mass number, Label7(12) the atomic number, copied from the option's row.
    void copyTargetDisplay(int16_t index);
    // Writes the verdict into `label`: light blue for right, light red for wrong, then shows it.
    void showVerdict(ql::Label& label, bool right, const QString& rightText, const QString& wrongText);
    // Works out the slots again from where the pieces lie (the recounting variant).
    void recount();
    // The number of slots among [first, last] that are not free.
    int filledSlots(int first, int last) const;
    void hideVerdicts();

private:
    void pieceMouseMove(int group, int16_t index, const ql::MouseArgs& args);
    void pieceMouseUp(int group, int16_t index);
    void emptyBoard();
    void sendBack(Piece p);
    void placePiece(Piece p, ql::Twips left, ql::Twips top);
    void drawStartingTarget();
    TwipsBox boxOf(const ql::Control& c) const;

    BuilderVariant variant_;
    OffBoard offBoard_;
    BuilderLayout layout_;
};

} // namespace quillon
