/*
 * Reads a window's JSON content into a WindowContent and checks it key by key. parseWindowContent
 * checks the top-level keys, deal lists and style fonts; a Parser then turns the controls list
 * into ControlSpecs. Each entry there is spliced from a shared layout ("use"), written out by a
 * registered expander, or read as one control whose style keys are merged under its own. Each
 * control key is checked against one rule table for type, range and the kinds that may carry it,
 * with faults naming the file, line and field. Parsed windows, layouts and shared styles are
 * cached for the process.
 */
#include "content.h"
#include "color.h"
#include "contentreader.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace ql {

namespace {

QJsonObject readJsonObject(const QString& path)
{
    return parseJsonObject(path, readContentFile(path));
}

// Declared ahead because sharedStyles calls it, while its body needs valueFault, which is defined
// further down.
void checkStyleFonts(const QString& file, const QByteArray& text, const QJsonObject& styles, const QString& field);

const QJsonObject& sharedStyles()
{
    // Read and checked on the first call. If the initialiser throws, the static stays
    // uninitialised, so the next call reads the file again.
    static const QJsonObject styles = [] {
        const QString path = QStringLiteral(":/content/layouts/styles.json");
        const QByteArray text = readContentFile(path);
        const QJsonObject o = parseJsonObject(path, text);
        checkStyleFonts(QStringLiteral("layouts/styles.json"), text, o, {});
        return o;
    }();
    return styles;
}

// Each layout file is parsed once per process. It is returned by value, so splice can change its
// copy freely.
QJsonObject layout(const QString& name)
{
    static QHash<QString, QJsonObject> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, readJsonObject(QStringLiteral(":/content/layouts/%1.json").arg(name)));
    return *it;
}

// The kind a content file names ("label", "shape"...), or nothing for a name it does not know.
std::optional<Kind> kindNamed(const QString& name)
{
    static const QHash<QString, Kind> kinds = {
        {QStringLiteral("label"), Kind::Label},       {QStringLiteral("image"), Kind::Image},
        {QStringLiteral("shape"), Kind::Shape},       {QStringLiteral("line"), Kind::Line},
        {QStringLiteral("timer"), Kind::Timer},       {QStringLiteral("checkbox"), Kind::CheckBox},
        {QStringLiteral("option"), Kind::OptionButton}, {QStringLiteral("command"), Kind::CommandButton},
        {QStringLiteral("frame"), Kind::Frame},       {QStringLiteral("picturebox"), Kind::PictureBox},
    };
    auto it = kinds.constFind(name);
    if (it == kinds.constEnd())
        return std::nullopt;
    return *it;
}

// ---- The keys a control may carry, with the type and range of their values ----
//
// One row per key: what it holds and which kinds of control may carry it (none listed: every
// kind). A key that has no row for a control's kind is refused, and so is a value of the wrong
// type or outside its range, with the file, the line and the field. To give controls a new key,
// add its row here (and read it in build.cpp).

enum class ValueType { Text, Bool, Whole, Number, Box, Line, Colour, Font, Choice, Controls };

// lo and hi matter only for Whole, and choices only for Choice; the other fields stay at their
// defaults.
struct KeyRule {
    const char* key;
    ValueType type;
    std::vector<Kind> kinds; // empty: every kind
    int lo = 0, hi = 0;      // Whole: the range
    std::vector<const char*> choices = {};
};

// ruleFor takes the first row that matches both key and kind. Two "value" rows can therefore
// coexist: an option button skips the CheckBox row and finds the Bool one.
const std::vector<KeyRule>& controlKeyRules()
{
    using K = Kind;
    using T = ValueType;
    // The kinds that show text, so they alone may carry caption, font and foreColor.
    static const std::vector<Kind> texts = {K::Label, K::CheckBox, K::OptionButton, K::CommandButton, K::Frame};
    static const std::vector<KeyRule> rules = {
        {"kind", T::Text, {}},
        {"name", T::Text, {}},
        {"index", T::Whole, {}, 0, 32767},
        {"box", T::Box, {K::Label, K::Image, K::Shape, K::CheckBox, K::OptionButton, K::CommandButton, K::Frame, K::PictureBox}},
        {"visible", T::Bool, {K::Label, K::Image, K::Shape, K::Line, K::CheckBox, K::OptionButton, K::CommandButton, K::Frame, K::PictureBox}},
        {"enabled", T::Bool, {}},
        {"caption", T::Text, texts},
        {"font", T::Font, texts},
        {"foreColor", T::Colour, texts},
        {"backColor", T::Colour, {K::Label, K::Shape, K::CheckBox, K::OptionButton, K::CommandButton, K::Frame, K::PictureBox}},
        {"backStyle", T::Whole, {K::Label, K::Shape}, 0, 1},
        {"alignment", T::Choice, {K::Label}, 0, 0, {"left", "right", "center"}},
        {"border", T::Whole, {K::Label, K::PictureBox}, 0, 1},
        {"autoSize", T::Bool, {K::Label, K::Image}},
        {"picture", T::Text, {K::Image, K::PictureBox}},
        {"stretch", T::Bool, {K::Image}},
        {"shape", T::Choice, {K::Shape}, 0, 0, {"rectangle", "square", "oval", "circle", "roundedRectangle", "roundedSquare"}},
        {"borderColor", T::Colour, {K::Shape, K::Line}},
        {"borderWidth", T::Whole, {K::Shape, K::Line}, 1, 6},
        {"borderStyle", T::Whole, {K::Shape}, 0, 1},
        {"line", T::Line, {K::Line}},
        {"interval", T::Whole, {K::Timer}, 0, 65535},
        {"value", T::Whole, {K::CheckBox}, 0, 1},
        {"value", T::Bool, {K::OptionButton}},
        {"controls", T::Controls, {K::Frame, K::PictureBox}},
    };
    return rules;
}

// A linear search of the rule table; null means the key is not allowed for that kind at all.
const KeyRule* ruleFor(const QString& key, Kind kind)
{
    for (const KeyRule& r : controlKeyRules())
        if (key == QLatin1String(r.key) && (r.kinds.empty() || std::find(r.kinds.begin(), r.kinds.end(), kind) != r.kinds.end()))
            return &r;
    return nullptr;
}

// Positions and sizes of a content file, in twips: far enough past the window's edges for any
// control, near enough for every pixel they turn into.
constexpr double kMostTwips = 32767;

// What is wrong with `v` as a list of twips, one per name ("Left", "Width"...), or empty. A width
// or a height is from 0 up, a position may lie left of or above the window.
QString twipsFault(const QJsonValue& v, const QStringList& names)
{
    const QJsonArray a = v.toArray();
    // A value that is not an array reads as an empty array, so it fails on the count and gets the
    // message naming the expected numbers.
    if (!v.isArray() || a.size() != names.size() || !std::all_of(a.begin(), a.end(), [](const QJsonValue& x) { return x.isDouble(); }))
        return QStringLiteral("must be %1 numbers [%2] (twips)").arg(names.size()).arg(names.join(QStringLiteral(", ")));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const bool size = names[i] == QLatin1String("Width") || names[i] == QLatin1String("Height");
        const double lo = size ? 0 : -kMostTwips;
        const double x = a[i].toDouble();
        if (x < lo || x > kMostTwips)
            return QStringLiteral("%1 %2 is out of range (%3 to %4 twips)").arg(names[i]).arg(x).arg(lo).arg(kMostTwips);
    }
    return {};
}

// What is wrong with `v` as a value of `rule`, or empty.
QString valueFault(const KeyRule& rule, const QJsonValue& v)
{
    switch (rule.type) {
    case ValueType::Text: return textFault(v);
    case ValueType::Bool: return flagFault(v);
    case ValueType::Whole: return wholeFault(v, rule.lo, rule.hi);
    case ValueType::Number: return v.isDouble() ? QString() : QStringLiteral("must be a number");
    case ValueType::Box: return twipsFault(v, {QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"), QStringLiteral("Height")});
    case ValueType::Line: return twipsFault(v, {QStringLiteral("X1"), QStringLiteral("Y1"), QStringLiteral("X2"), QStringLiteral("Y2")});
    case ValueType::Colour: return colourFault(v);
    // Each key must be one of name (text), size (above 0 and below 1000) or bold, italic and
    // underline (booleans); anything else fails. A name, when given, must also be one of the
    // course's fonts.
    case ValueType::Font: {
        if (!v.isObject())
            return QStringLiteral("must be an object {\"name\", \"size\", \"bold\", \"italic\", \"underline\"}");
        const QJsonObject f = v.toObject();
        for (auto it = f.begin(); it != f.end(); ++it) {
            const QString k = it.key();
            if (k == QLatin1String("name") ? !it->isString()
                : k == QLatin1String("size") ? !(it->isDouble() && it->toDouble() > 0 && it->toDouble() < 1000)
                : (k == QLatin1String("bold") || k == QLatin1String("italic") || k == QLatin1String("underline")) ? !it->isBool()
                : true)
                return QStringLiteral("font key \"%1\" is unknown or of the wrong type").arg(k);
        }
        if (const QString family = f.value(QLatin1String("name")).toString(); f.contains(QLatin1String("name")) && !isCourseFont(family))
            return QStringLiteral("font \"%1\" is none of the course's (%2)").arg(family, courseFontNames().join(QStringLiteral(", ")));
        return {};
    }
    // A value that is not a string reads as empty text, which matches none of the listed choices.
    case ValueType::Choice:
        for (const char* c : rule.choices)
            if (v.toString() == QLatin1String(c))
                return {};
        return QStringLiteral("must be one of %1").arg(QStringList([&] {
                                                          QStringList l;
                                                          for (const char* c : rule.choices)
                                                              l << QString::fromLatin1(c);
                                                          return l;
                                                      }())
                                                          .join(QStringLiteral(", ")));
    case ValueType::Controls: return v.isArray() ? QString() : QStringLiteral("must be a list of controls");
    }
    return {};
}

// The font of every style in `styles` (the object at `field` of `file`) is one of the course's,
// whether or not a control starts from that style.
void checkStyleFonts(const QString& file, const QByteArray& text, const QJsonObject& styles, const QString& field)
{
    static const KeyRule fontRule{"font", ValueType::Font, {}};
    const ContentReader r(file, text, field);
    for (auto it = styles.begin(); it != styles.end(); ++it) {
        const QJsonValue font = it->toObject().value(QLatin1String("font"));
        if (const QString fault = font.isUndefined() ? QString() : valueFault(fontRule, font); !fault.isEmpty())
            r.fail(ContentReader::join(it.key(), "font"), fault);
    }
}

// What is wrong with `key`: `v` in a control of `kind`, or empty.
QString keyFault(const QString& key, const QJsonValue& v, Kind kind)
{
    const KeyRule* rule = ruleFor(key, kind);
    return rule ? valueFault(*rule, v) : QStringLiteral("unknown key \"%1\" for a %2").arg(key, kindName(kind));
}

// The line (from 1) of the control `name`(`index`) in a content file's text, or 0.
int lineOfControl(const QByteArray& text, const QString& name, int16_t index)
{
    const QRegularExpression named(QStringLiteral("\"name\"\\s*:\\s*\"%1\"").arg(QRegularExpression::escape(name)));
    const QRegularExpression anyName(QStringLiteral("\"name\"\\s*:"));
    const QRegularExpression indexed(QStringLiteral("\"index\"\\s*:\\s*%1\\b").arg(index));
    const QString t = QString::fromUtf8(text);
    for (auto it = named.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        // The control's own keys lie between the previous control's name and the next one's.
        const qsizetype lineStart = t.lastIndexOf(QLatin1Char('\n'), m.capturedStart()) + 1;
        const auto next = anyName.match(t, m.capturedEnd());
        const qsizetype end = next.hasMatch() ? next.capturedStart() : t.size();
        const QString own = t.mid(lineStart, end - lineStart);
        if (index == kNoIndex ? !own.contains(QLatin1String("\"index\"")) : indexed.match(own).hasMatch())
            return 1 + static_cast<int>(t.left(m.capturedStart()).count(QLatin1Char('\n')));
    }
    return 0;
}

// Maps an entry key to the function that writes that entry out as a list of controls; a function
// registered later under the same key replaces the earlier one.
QHash<QString, ContentExpander>& expanders()
{
    static QHash<QString, ContentExpander> all;
    return all;
}

// styles holds the window's own styles, and text is the raw file the line numbers are counted in.
struct Parser {
    QString file;
    QJsonObject styles;
    QByteArray text; // the file's text, for the line of a fault

    // "file:line: Label7(2)" (the line where the control is written, if it is found).
    QString where(const ControlSpec& c) const
    {
        const int line = lineOfControl(text, c.name, c.index);
        return line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(controlKey(c.name, c.index)) : c.where();
    }

    // `path`: where the list stands in the file ("controls", "controls[4].controls"), for the
    // line of a fault; empty where the list is not the file's own.
    std::vector<ControlSpec> controls(const QJsonArray& list, const QString& path)
    {
        std::vector<ControlSpec> out;
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (!list[i].isObject())
                throw ContentError(file + QStringLiteral(": a control is not an object"));
            const QJsonObject o = list[i].toObject();
            const QString field = path.isEmpty() ? QString() : QStringLiteral("%1[%2]").arg(path).arg(i);
            if (o.contains(QLatin1String("use")))
                splice(o, out, field);
            else if (!expand(o, out, field))
                out.push_back(control(o, field));
        }
        return out;
    }

    // {"use": "navbar-info", "without": [...], "change": {...}}; `field` as in controls().
    void splice(const QJsonObject& use, std::vector<ControlSpec>& out, const QString& field)
    {
        // Without a field there is no place in this file's text to point to, so the reader gets no
        // text.
        const ContentReader r(file, field.isEmpty() ? QByteArray() : text, field);
        r.onlyKeys(use, {}, {"use", "without", "change"});
        const QString name = r.name(use.value(QLatin1String("use")), QStringLiteral("use"));
        if (!QFile::exists(QStringLiteral(":/content/layouts/%1.json").arg(name)))
            r.fail(QStringLiteral("use"), QStringLiteral("no shared layout \"%1\"").arg(name));
        const QJsonObject lay = layout(name);
        QSet<QString> without;
        if (use.contains(QLatin1String("without"))) {
            const QJsonArray list = r.array(use.value(QLatin1String("without")), QStringLiteral("without"));
            for (qsizetype i = 0; i < list.size(); ++i)
                without.insert(r.name(list[i], QStringLiteral("without[%1]").arg(i)));
        }
        QJsonObject change;
        if (use.contains(QLatin1String("change")))
            change = r.object(use.value(QLatin1String("change")), QStringLiteral("change"));
        for (const QJsonValue& v : lay.value(QLatin1String("controls")).toArray()) {
            QJsonObject o = v.toObject();
            const QString key = controlKey(o.value(QLatin1String("name")).toString(),
                                           static_cast<int16_t>(o.value(QLatin1String("index")).toInt(kNoIndex)));
            // remove is true only for a listed key, and it consumes the entry, so what stays in
            // without afterwards names controls the layout lacks.
            if (without.remove(key))
                continue;
            if (change.contains(key)) {
                const QString at = ContentReader::join(QStringLiteral("change"), key);
                // The layout entry is parsed once here only to learn its kind, against which the
                // change keys are checked.
                const Kind kind = control(o).kind;
                // take removes the entry, so leftovers in change are controls the layout does not
                // have.
                const QJsonObject over = r.object(change.take(key), at);
                for (auto it = over.begin(); it != over.end(); ++it) {
                    if (const QString fault = keyFault(it.key(), it.value(), kind); !fault.isEmpty())
                        r.fail(ContentReader::join(at, it.key()), fault);
                    o.insert(it.key(), it.value());
                }
            }
            out.push_back(control(o));
        }
        if (!without.isEmpty())
            r.fail(QStringLiteral("without"), QStringLiteral("layout %1 has no control %2").arg(name, *without.begin()));
        if (!change.isEmpty())
            r.fail(ContentReader::join(QStringLiteral("change"), change.keys().first()),
                   QStringLiteral("layout %1 has no control %2").arg(name, change.keys().first()));
    }

    // An entry a registered expander writes out as controls ("electrons": ...); `field` as in controls().
    bool expand(const QJsonObject& entry, std::vector<ControlSpec>& out, const QString& field)
    {
        for (auto it = expanders().constBegin(); it != expanders().constEnd(); ++it) {
            if (!entry.contains(it.key()))
                continue;
            QJsonArray list;
            try {
                list = it.value()(entry);
            } catch (const ContentError& e) {
                // The expander's ContentError is thrown again with the file, the line of the entry
                // when its field can be found, and "field.key" in front of it.
                const int line = field.isEmpty() ? 0 : lineOfField(text, field);
                const QString at = line > 0 ? QStringLiteral("%1:%2: %3.%4").arg(file).arg(line).arg(field, it.key())
                                            : QStringLiteral("%1: %2").arg(file, it.key());
                throw ContentError(QStringLiteral("%1: %2").arg(at, QString::fromUtf8(e.what())));
            }
            // Expanded controls go through control() like written ones, so they are checked by the
            // same rules.
            for (const QJsonValue& v : list)
                out.push_back(control(v.toObject()));
            return true;
        }
        return false;
    }

    // The keys of a style: the window's own or, failing that, a shared one. A style that names
    // a "style" of its own starts from that shared style and overrides its keys.
    QJsonObject styleKeys(const QString& style, bool windowsOwn = true, int depth = 0) const
    {
        const QJsonValue s = windowsOwn && styles.contains(style) ? styles.value(style) : sharedStyles().value(style);
        if (!s.isObject())
            throw ContentError(QStringLiteral("%1: unknown style \"%2\"").arg(file, style));
        QJsonObject keys = s.toObject();
        if (!keys.contains(QLatin1String("style")))
            return keys;
        if (depth >= 8)
            throw ContentError(QStringLiteral("%1: style \"%2\" starts from itself").arg(file, style));
        QJsonObject base = styleKeys(keys.value(QLatin1String("style")).toString(), false, depth + 1);
        for (auto it = keys.begin(); it != keys.end(); ++it)
            if (it.key() != QLatin1String("style"))
                base.insert(it.key(), it.value());
        return base;
    }

    // Style keys are laid down first and the control's own keys overwrite them; "style" itself is
    // dropped. The control then needs a name, a valid index, a known kind, allowed values for
    // every key, a box (a line needs line ends instead), and children parsed recursively.
    // Everything but "controls" is kept in props.
    ControlSpec control(const QJsonObject& raw, const QString& field = {})
    {
        QJsonObject o;
        if (raw.contains(QLatin1String("style")))
            o = styleKeys(raw.value(QLatin1String("style")).toString());
        for (auto it = raw.begin(); it != raw.end(); ++it)
            if (it.key() != QLatin1String("style"))
                o.insert(it.key(), it.value());

        ControlSpec c;
        c.file = file;
        c.name = o.value(QLatin1String("name")).toString();
        if (c.name.isEmpty())
            throw ContentError(file + QStringLiteral(": a control has no name"));
        if (o.contains(QLatin1String("index"))) {
            const QJsonValue index = o.value(QLatin1String("index"));
            // The index is checked here rather than in the key loop because where() uses it to
            // find the control's line.
            if (!wholeFault(index, 0, 32767).isEmpty())
                throw ContentError(QStringLiteral("%1: %2.index: must be a whole number from 0 to 32767").arg(file, c.name));
            c.index = static_cast<int16_t>(index.toInt());
        }
        // Where a fault of this control is: found in the file's text only when there is one.
        const auto at = [&] { return where(c); };
        const QString kind = o.value(QLatin1String("kind")).toString();
        const std::optional<Kind> known = kindNamed(kind);
        if (!known)
            throw ContentError(QStringLiteral("%1: unknown control kind \"%2\"").arg(at(), kind));
        c.kind = *known;
        for (auto it = o.begin(); it != o.end(); ++it)
            if (const QString fault = keyFault(it.key(), it.value(), c.kind); !fault.isEmpty())
                throw ContentError(ruleFor(it.key(), c.kind) ? QStringLiteral("%1.%2: %3").arg(at(), it.key(), fault)
                                                             : QStringLiteral("%1: %2").arg(at(), fault));
        if (c.kind != Kind::Timer && c.kind != Kind::Line && !o.contains(QLatin1String("box")))
            throw ContentError(at() + QStringLiteral(": \"box\" must be [Left, Top, Width, Height]"));
        if (c.kind == Kind::Line && !o.contains(QLatin1String("line")))
            throw ContentError(at() + QStringLiteral(": \"line\" must be [X1, Y1, X2, Y2]"));
        if (o.contains(QLatin1String("controls")))
            c.children = controls(o.take(QLatin1String("controls")).toArray(),
                                  field.isEmpty() ? QString() : field + QStringLiteral(".controls"));
        c.props = o;
        return c;
    }
};

// One set is shared across all nesting levels, so a name and index pair may appear only once in
// the whole window, children included.
void checkUnique(const QString& file, const std::vector<ControlSpec>& list, QSet<QString>& seen)
{
    for (const ControlSpec& c : list) {
        const QString key = controlKey(c.name, c.index);
        if (seen.contains(key))
            throw ContentError(QStringLiteral("%1: %2 appears twice").arg(file, key));
        seen.insert(key);
        checkUnique(file, c.children, seen);
    }
}

// Depth first in listed order: a control is tried before its children, and the first match wins.
const ControlSpec* findIn(const std::vector<ControlSpec>& list, const QString& key)
{
    for (const ControlSpec& c : list) {
        if (controlKey(c.name, c.index) == key)
            return &c;
        if (const ControlSpec* inner = findIn(c.children, key))
            return inner;
    }
    return nullptr;
}

// The word lists of a "deal" object: each a list of texts that are not empty.
void checkDealLists(const QString& fileName, const QByteArray& json, const QJsonObject& deal)
{
    const ContentReader r(fileName, json, QStringLiteral("deal"));
    for (auto it = deal.begin(); it != deal.end(); ++it) {
        const QJsonArray list = r.array(it.value(), it.key());
        for (qsizetype i = 0; i < list.size(); ++i)
            r.name(list[i], QStringLiteral("%1[%2]").arg(it.key()).arg(i));
    }
}

} // namespace

// Returns the texts of a required deal list whose length lies between least and most. For example,
// with least = most = 4, a list of five entries fails with "4 entries, not 5".
QStringList dealList(const WindowContent& content, const QString& list, int least, int most)
{
    const ContentReader r(content, QStringLiteral("deal"));
    const QJsonArray v = r.array(r.required(content.deal, {}, list.toUtf8().constData()), list);
    if (v.size() < least || v.size() > most)
        r.fail(list, least == most ? QStringLiteral("%1 entries, not %2").arg(least).arg(v.size())
                                   : QStringLiteral("%1 to %2 entries, not %3").arg(least).arg(most).arg(v.size()));
    QStringList texts;
    for (const QJsonValue& t : v)
        texts << t.toString();
    return texts;
}

// Any deal list not named in lists fails, and the message gives the names allowed.
void onlyDealLists(const WindowContent& content, const QStringList& lists)
{
    for (auto it = content.deal.begin(); it != content.deal.end(); ++it)
        if (!lists.contains(it.key()))
            ContentReader(content, QStringLiteral("deal")).fail(it.key(), QStringLiteral("unknown list (%1)").arg(lists.join(QStringLiteral(", "))));
}

void registerContentExpander(const QString& key, ContentExpander expand) { expanders().insert(key, std::move(expand)); }

// Defined in build.cpp and declared here for parseWindowContent's use.
FontSpec parseFont(const QJsonObject& o, const FontSpec& base);

const ControlSpec* WindowContent::find(const QString& key) const { return findIn(controls, key); }

// Depth first, like findIn, but it matches the name whatever its index, so it returns the first
// element of an array found.
const ControlSpec* WindowContent::findName(const QString& name) const
{
    const std::function<const ControlSpec*(const std::vector<ControlSpec>&)> search = [&](const std::vector<ControlSpec>& list) -> const ControlSpec* {
        for (const ControlSpec& c : list) {
            if (c.name == name)
                return &c;
            if (const ControlSpec* inner = search(c.children))
                return inner;
        }
        return nullptr;
    };
    return search(controls);
}

// Checks every top-level key, the deal lists and the style fonts before reading anything, then
// fills WindowContent with defaults for what is missing. Finally it parses the controls and
// refuses duplicates.
WindowContent parseWindowContent(const QString& fileName, const QByteArray& json)
{
    const QJsonObject o = parseJsonObject(fileName, json);
    static const QSet<QString> windowKeys = {"window", "caption", "backColor", "size", "font", "icon", "border",
                                             "maximized", "page", "drag", "deal", "balancer", "pairs", "quiz", "builder", "controls", "styles"};
    for (auto it = o.begin(); it != o.end(); ++it) {
        // The line given is that of the first place the quoted key appears anywhere in the text.
        const auto line = [&] { return 1 + json.left(json.indexOf("\"" + it.key().toUtf8() + "\"")).count('\n'); };
        if (!windowKeys.contains(it.key()))
            throw ContentError(QStringLiteral("%1:%2: unknown window key \"%3\"").arg(fileName).arg(line()).arg(it.key()));
        // The window's own keys, by type; the objects of the templates are checked by their readers.
        static const QHash<QString, KeyRule> windowRules = {
            {QStringLiteral("window"), {"window", ValueType::Text, {}}},
            {QStringLiteral("caption"), {"caption", ValueType::Text, {}}},
            {QStringLiteral("backColor"), {"backColor", ValueType::Colour, {}}},
            {QStringLiteral("font"), {"font", ValueType::Font, {}}},
            {QStringLiteral("icon"), {"icon", ValueType::Text, {}}},
            {QStringLiteral("border"), {"border", ValueType::Choice, {}, 0, 0, {"fixed", "sizable", "none"}}},
            {QStringLiteral("maximized"), {"maximized", ValueType::Bool, {}}},
            {QStringLiteral("controls"), {"controls", ValueType::Controls, {}}},
        };
        QString fault;
        if (const auto rule = windowRules.constFind(it.key()); rule != windowRules.constEnd())
            fault = valueFault(*rule, it.value());
        else if (it.key() == QLatin1String("size"))
            fault = twipsFault(it.value(), {QStringLiteral("Width"), QStringLiteral("Height")});
        else if (!it->isObject())
            fault = QStringLiteral("must be an object");
        if (!fault.isEmpty())
            throw ContentError(QStringLiteral("%1:%2: %3: %4").arg(fileName).arg(line()).arg(it.key(), fault));
    }
    checkDealLists(fileName, json, o.value(QLatin1String("deal")).toObject());
    checkStyleFonts(fileName, json, o.value(QLatin1String("styles")).toObject(), QStringLiteral("styles"));

    WindowContent w;
    w.file = fileName;
    w.text = json;
    w.name = o.value(QLatin1String("window")).toString();
    if (w.name.isEmpty())
        throw ContentError(fileName + QStringLiteral(": \"window\" is missing"));
    w.caption = o.value(QLatin1String("caption")).toString();
    try {
        // A window without backColor gets RGB(128,128,255).
        w.backColor = parseColor(o.value(QLatin1String("backColor")).toString(QStringLiteral("RGB(128,128,255)")));
    } catch (const ContentError& e) {
        throw ContentError(fileName + QStringLiteral(": backColor: ") + QString::fromUtf8(e.what()));
    }
    // The checks above have already made size two numbers in range, so only the count is tested
    // again.
    if (o.contains(QLatin1String("size"))) {
        const QJsonArray size = o.value(QLatin1String("size")).toArray();
        if (size.size() != 2)
            throw ContentError(fileName + QStringLiteral(": \"size\" must be [Width, Height]"));
        w.width = static_cast<Twips>(size[0].toDouble());
        w.height = static_cast<Twips>(size[1].toDouble());
    }
    // The window font starts from FontSpec's defaults and becomes the base that every control's
    // font object overrides.
    w.font = parseFont(o.value(QLatin1String("font")).toObject(), FontSpec{});
    w.icon = o.value(QLatin1String("icon")).toString();
    // A window without border is "fixed", which buildWindow gives a title and buttons.
    w.border = o.value(QLatin1String("border")).toString(QStringLiteral("fixed"));
    w.maximized = o.value(QLatin1String("maximized")).toBool(false);
    w.page = o.value(QLatin1String("page")).toObject();
    w.drag = o.value(QLatin1String("drag")).toObject();
    w.deal = o.value(QLatin1String("deal")).toObject();
    w.builder = o.value(QLatin1String("builder")).toObject();
    w.balancer = o.value(QLatin1String("balancer")).toObject();
    w.pairs = o.value(QLatin1String("pairs")).toObject();
    w.quiz = o.value(QLatin1String("quiz")).toObject();
    Parser parser{fileName, o.value(QLatin1String("styles")).toObject(), json};
    w.controls = parser.controls(o.value(QLatin1String("controls")).toArray(), QStringLiteral("controls"));
    QSet<QString> seen;
    checkUnique(fileName, w.controls, seen);
    return w;
}

// Parses each window once, on first use, and keeps it. Each WindowContent sits behind a
// shared_ptr, so the returned reference stays valid when the hash grows. A parse that throws is
// not cached, and the file's "window" must equal the class name asked for.
const WindowContent& windowContent(const QString& className)
{
    static QHash<QString, std::shared_ptr<const WindowContent>> cache;
    if (auto it = cache.constFind(className); it != cache.constEnd())
        return **it;
    const QString path = QStringLiteral(":/content/windows/%1.json").arg(className);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: no content file for window %2").arg(path, className));
    auto content = std::make_shared<const WindowContent>(parseWindowContent(className + QStringLiteral(".json"), f.readAll()));
    if (content->name != className)
        throw ContentError(QStringLiteral("%1.json: \"window\" says %2").arg(className, content->name));
    cache.insert(className, content);
    return *content;
}

// The window names, sorted, with ".json" (five characters) cut from each file name.
QStringList contentWindowNames()
{
    QStringList names;
    for (const QString& f : QDir(QStringLiteral(":/content/windows")).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        names << f.chopped(5);
    return names;
}

} // namespace ql
