// The fixed content of each window, read from the JSON files compiled in as resources
// (":/content/windows/<class>.json"; the format is described in content/README.md).
#pragma once

#include "basics.h"
#include "control.h"
#include "fonts.h"

#include <QColor>
#include <QJsonObject>
#include <QJsonArray>
#include <QStringList>
#include <functional>
#include <vector>

namespace ql {

class Form;
class FormWindow;

struct ControlSpec {
    QString file;
    Kind kind = Kind::Label;
    QString name;
    int16_t index = kNoIndex;
    QJsonObject props; // style and layout applied; "kind", "name", "index" included
    std::vector<ControlSpec> children;
    QString where() const { return file + QStringLiteral(": ") + controlKey(name, index); }
};

struct WindowContent {
    QString name;
    QString file;    // as faults name it: "Elementsobj.json"
    QByteArray text; // the file's text, for the line of a fault
    QString caption;
    QColor backColor;
    Twips width = 15360, height = 11520;
    FontSpec font;
    QString icon;
    QString border; // "fixed", "sizable" or "none"
    bool maximized = false;
    QJsonObject page; // reveal rules of an information page; empty elsewhere
    QJsonObject drag; // settings of a drag-and-drop exercise; empty elsewhere
    QJsonObject deal; // the word lists a page deals from at random: lists of texts by name
    QJsonObject builder; // layout of a builder page; empty elsewhere
    QJsonObject balancer; // equations and settings of an equation balancer; empty elsewhere
    QJsonObject pairs; // the cards of the pairs game; empty elsewhere
    QJsonObject quiz; // tables of a question-and-answer exercise; empty elsewhere
    std::vector<ControlSpec> controls;
    // The content of a control by key ("Label3(4)"), searched through frames too.
    const ControlSpec* find(const QString& key) const;
    // The first control named `name`, whatever its index, searched through frames too.
    const ControlSpec* findName(const QString& name) const;
};

// Parsed once and kept. Throws ContentError naming the file and field at fault.
const WindowContent& windowContent(const QString& className);
// Every window class that has a content file.
QStringList contentWindowNames();
// The word list `list` of the content's "deal" object, of `least` to `most` texts. Missing or of
// another length, it is refused with the file, the line and the list.
QStringList dealList(const WindowContent& content, const QString& list, int least, int most);
// Refuses a "deal" object holding a list other than `lists`.
void onlyDealLists(const WindowContent& content, const QStringList& lists);
// Parses a content file's text (for tests of the format itself).
WindowContent parseWindowContent(const QString& fileName, const QByteArray& json);

// An entry of a "controls" list that stands for several controls: an object holding the key
// `key` expands, at its place in the stacking order, into the control objects `expand` returns
// (each may name a style). `expand` throws ContentError for an entry it cannot read.
using ContentExpander = std::function<QJsonArray(const QJsonObject& entry)>;
void registerContentExpander(const QString& key, ContentExpander expand);

// The kind of top-level window a content asks for (border or none).
Qt::WindowFlags windowFlagsFor(const WindowContent& content);
// Creates the window's controls from its content (used by Form::Load).
void buildWindow(Form& form, FormWindow& window, const WindowContent& content);
// A new, hidden element of a control array, copied from `first` (element 0).
Control& cloneElement(Form& form, FormWindow& window, const Control& first, int16_t index);

} // namespace ql
