/*
 * Reads what a pupil can see of a form and its non-timer controls as strings, and compares two
 * such readings. The form-level looksOf keys each control's property map by the control's key,
 * plus one entry under "Form". Every control map holds kind, visible, enabled and box, and further
 * properties chosen by the control's dynamic type. changesBetween walks the later reading and
 * names each differing property through kindOf; these names are the kinds the change check
 * collects. A property not read here never counts as a change.
 */
#include "looks.h"

#include "platform/form.h"

namespace realpaint {

namespace {

// QColor::name gives "#rrggbb", so a change of alpha alone is not seen.
QString colour(const QColor& c) { return c.name(); }

QString boxOf(const ql::Control& c)
{
    // For example "120,60 900x300"; kindOf splits at the first space to tell a move from a resize.
    return QStringLiteral("%1,%2 %3x%4").arg(c.Left()).arg(c.Top()).arg(c.Width()).arg(c.Height());
}

// The first matching dynamic_cast wins, so a type deriving from two of these classes reports only
// the first one's properties. CheckBox and OptionButton are read only inside the ButtonControl
// branch.
std::map<QString, QString> looksOf(ql::Control& c)
{
    std::map<QString, QString> l{{QStringLiteral("kind"), ql::kindName(c.kind())},
                                 {QStringLiteral("visible"), c.Visible() ? QStringLiteral("yes") : QStringLiteral("no")},
                                 {QStringLiteral("enabled"), c.Enabled() ? QStringLiteral("yes") : QStringLiteral("no")},
                                 {QStringLiteral("box"), boxOf(c)}};
    if (auto* x = dynamic_cast<ql::Label*>(&c)) {
        l[QStringLiteral("caption")] = x->Caption();
        l[QStringLiteral("foreColor")] = colour(x->ForeColor());
        l[QStringLiteral("backColor")] = colour(x->BackColor());
        l[QStringLiteral("backStyle")] = QString::number(x->BackStyle());
        // Size and boldness share one value, so a change to either counts as kind "font".
        l[QStringLiteral("font")] = QStringLiteral("%1 %2").arg(x->FontSize()).arg(x->FontBold());
    } else if (auto* x = dynamic_cast<ql::Image*>(&c)) {
        l[QStringLiteral("picture")] = x->picture().path();
    } else if (auto* x = dynamic_cast<ql::Shape*>(&c)) {
        l[QStringLiteral("backColor")] = colour(x->BackColor());
        l[QStringLiteral("borderColor")] = colour(x->BorderColor());
        l[QStringLiteral("backStyle")] = QString::number(x->BackStyle());
    } else if (auto* x = dynamic_cast<ql::Line*>(&c)) {
        // A line's box is replaced by its two ends, "X1,Y1 X2,Y2", and kindOf always calls a
        // change of it a move.
        l[QStringLiteral("box")] = QStringLiteral("%1,%2 %3,%4").arg(x->X1()).arg(x->Y1()).arg(x->X2()).arg(x->Y2());
        l[QStringLiteral("borderColor")] = colour(x->BorderColor());
    } else if (auto* x = dynamic_cast<ql::ButtonControl*>(&c)) {
        l[QStringLiteral("caption")] = x->Caption();
        l[QStringLiteral("foreColor")] = colour(x->ForeColor());
        l[QStringLiteral("backColor")] = colour(x->BackColor());
        if (auto* check = dynamic_cast<ql::CheckBox*>(&c))
            l[QStringLiteral("value")] = QString::number(check->Value());
        if (auto* option = dynamic_cast<ql::OptionButton*>(&c))
            l[QStringLiteral("value")] = QString::number(option->Value());
    } else if (auto* x = dynamic_cast<ql::Frame*>(&c)) {
        l[QStringLiteral("caption")] = x->Caption();
    } else if (auto* x = dynamic_cast<ql::PictureBox*>(&c)) {
        l[QStringLiteral("picture")] = x->picture().path();
        l[QStringLiteral("backColor")] = colour(x->BackColor());
    }
    return l;
}

// The kind of a change a pupil sees, by property and control kind.
QString kindOf(const QString& property, const QString& controlKind, const QString& from, const QString& to)
{
    // "yes" becomes "show"; any other new value becomes "hide".
    if (property == QLatin1String("visible"))
        return to == QLatin1String("yes") ? QStringLiteral("show") : QStringLiteral("hide");
    // For example, "120,60 900x300" to "120,60 900x400" keeps the first section and is a "size";
    // "150,60 900x300" is a "move".
    if (property == QLatin1String("box")) {
        // A line's box is its ends; any other box moves when its corner does.
        if (controlKind == QLatin1String("line") || from.section(QLatin1Char(' '), 0, 0) != to.section(QLatin1Char(' '), 0, 0))
            return QStringLiteral("move");
        return QStringLiteral("size");
    }
    // Any colour of a shape is tested before the table below, so a shape's backColor and
    // borderColor both give "shape colour", never "back colour" or "line colour".
    if (controlKind == QLatin1String("shape") && property.endsWith(QLatin1String("Color")))
        return QStringLiteral("shape colour");
    if (controlKind == QLatin1String("window") && property == QLatin1String("backColor"))
        return QStringLiteral("window colour");
    static const std::map<QString, QString> byProperty{
        {QStringLiteral("caption"), QStringLiteral("caption")},
        {QStringLiteral("foreColor"), QStringLiteral("fore colour")},
        {QStringLiteral("backColor"), QStringLiteral("back colour")},
        {QStringLiteral("borderColor"), QStringLiteral("line colour")},
        {QStringLiteral("backStyle"), QStringLiteral("back style")},
        {QStringLiteral("picture"), QStringLiteral("picture")},
        {QStringLiteral("enabled"), QStringLiteral("enabled")},
        {QStringLiteral("value"), QStringLiteral("value")},
        {QStringLiteral("font"), QStringLiteral("font")}};
    // A property missing from the table is named by itself, for example "kind".
    const auto it = byProperty.find(property);
    return it == byProperty.end() ? property : it->second;
}

} // namespace

Looks looksOf(ql::Form& form)
{
    Looks looks;
    // The form's entry has kind "window", so kindOf names a change of its backColor "window
    // colour".
    looks[QStringLiteral("Form")] = {{QStringLiteral("kind"), QStringLiteral("window")},
                                     {QStringLiteral("backColor"), colour(form.BackColor())},
                                     {QStringLiteral("caption"), form.Caption()}};
    // Timers are left out, so a timer started or stopped by a tick is never reported as a change.
    for (ql::Control* c : form.controls())
        if (c->kind() != ql::Kind::Timer)
            looks[c->key()] = looksOf(*c);
    return looks;
}

std::vector<Change> changesBetween(const Looks& before, const Looks& after)
{
    std::vector<Change> changes;
    // Only the keys of the later reading are walked. A control that is gone from it yields no
    // change, and a new key is reported as property "loaded" of kind "new control".
    for (const auto& [key, now] : after) {
        const auto was = before.find(key);
        if (was == before.end()) {
            changes.push_back({key, QStringLiteral("loaded"), QStringLiteral("new control")});
            continue;
        }
        // at() throws if the earlier reading of this key lacks a property. The control's dynamic
        // type decides the key set, so both readings of the same control hold the same properties.
        const QString& kind = now.at(QStringLiteral("kind"));
        for (const auto& [property, value] : now)
            if (was->second.at(property) != value)
                changes.push_back({key, property, kindOf(property, kind, was->second.at(property), value)});
    }
    return changes;
}

} // namespace realpaint
