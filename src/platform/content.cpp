#include "content.h"
#include "color.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <memory>

namespace ql {

namespace {

QJsonObject readJsonObject(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: cannot be read").arg(path));
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw ContentError(QStringLiteral("%1: not a JSON object (%2 at offset %3)").arg(path, err.errorString()).arg(err.offset));
    return doc.object();
}

const QJsonObject& sharedStyles()
{
    static const QJsonObject styles = readJsonObject(QStringLiteral(":/content/layouts/styles.json"));
    return styles;
}

QJsonObject layout(const QString& name)
{
    static QHash<QString, QJsonObject> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, readJsonObject(QStringLiteral(":/content/layouts/%1.json").arg(name)));
    return *it;
}

Kind kindFromName(const QString& file, const QString& name)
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
        throw ContentError(QStringLiteral("%1: unknown control kind \"%2\"").arg(file, name));
    return *it;
}

// The keys each kind may carry; anything else is a mistake in the content.
const QSet<QString>& allowedKeys(Kind kind)
{
    static const QSet<QString> common = {"kind", "name", "index", "box", "visible", "enabled"};
    static QHash<int, QSet<QString>> keys;
    if (keys.isEmpty()) {
        auto with = [](QSet<QString> extra) { return common + extra; };
        keys[int(Kind::Label)] = with({"caption", "font", "foreColor", "backColor", "backStyle", "alignment", "border", "autoSize"});
        keys[int(Kind::Image)] = with({"picture", "stretch", "autoSize"});
        keys[int(Kind::Shape)] = with({"shape", "backStyle", "backColor", "borderColor", "borderWidth", "borderStyle"});
        keys[int(Kind::Line)] = QSet<QString>{"kind", "name", "index", "line", "visible", "borderColor", "borderWidth"};
        keys[int(Kind::Timer)] = QSet<QString>{"kind", "name", "index", "interval", "enabled"};
        keys[int(Kind::CheckBox)] = with({"caption", "font", "foreColor", "backColor", "value"});
        keys[int(Kind::OptionButton)] = with({"caption", "font", "foreColor", "backColor", "value"});
        keys[int(Kind::CommandButton)] = with({"caption", "font", "backColor", "foreColor"});
        keys[int(Kind::Frame)] = with({"caption", "font", "foreColor", "backColor", "controls"});
        keys[int(Kind::PictureBox)] = with({"picture", "backColor", "border", "controls"});
    }
    return keys[int(kind)];
}

QHash<QString, ContentExpander>& expanders()
{
    static QHash<QString, ContentExpander> all;
    return all;
}

struct Parser {
    QString file;
    QJsonObject styles;

    std::vector<ControlSpec> controls(const QJsonArray& list)
    {
        std::vector<ControlSpec> out;
        for (const QJsonValue& v : list) {
            if (!v.isObject())
                throw ContentError(file + QStringLiteral(": a control is not an object"));
            const QJsonObject o = v.toObject();
            if (o.contains(QLatin1String("use")))
                splice(o, out);
            else if (!expand(o, out))
                out.push_back(control(o));
        }
        return out;
    }

    // {"use": "navbar-info", "without": [...], "change": {...}}
    void splice(const QJsonObject& use, std::vector<ControlSpec>& out)
    {
        const QString name = use.value(QLatin1String("use")).toString();
        const QJsonObject lay = layout(name);
        QSet<QString> without;
        for (const QJsonValue& w : use.value(QLatin1String("without")).toArray())
            without.insert(w.toString());
        QJsonObject change = use.value(QLatin1String("change")).toObject();
        for (const QJsonValue& v : lay.value(QLatin1String("controls")).toArray()) {
            QJsonObject o = v.toObject();
            const QString key = controlKey(o.value(QLatin1String("name")).toString(),
                                           static_cast<int16_t>(o.value(QLatin1String("index")).toInt(kNoIndex)));
            if (without.remove(key))
                continue;
            if (change.contains(key)) {
                const QJsonObject over = change.take(key).toObject();
                for (auto it = over.begin(); it != over.end(); ++it)
                    o.insert(it.key(), it.value());
            }
            out.push_back(control(o));
        }
        if (!without.isEmpty() || !change.isEmpty())
            throw ContentError(QStringLiteral("%1: layout %2 has no control %3")
                                   .arg(file, name, without.isEmpty() ? change.keys().first() : *without.begin()));
    }

    bool expand(const QJsonObject& entry, std::vector<ControlSpec>& out)
    {
        for (auto it = expanders().constBegin(); it != expanders().constEnd(); ++it) {
            if (!entry.contains(it.key()))
                continue;
            QJsonArray list;
            try {
                list = it.value()(entry);
            } catch (const ContentError& e) {
                throw ContentError(QStringLiteral("%1: %2: %3").arg(file, it.key(), QString::fromUtf8(e.what())));
            }
            for (const QJsonValue& v : list)
                out.push_back(control(v.toObject()));
            return true;
        }
        return false;
    }

    ControlSpec control(const QJsonObject& raw)
    {
        QJsonObject o;
        if (raw.contains(QLatin1String("style"))) {
            const QString style = raw.value(QLatin1String("style")).toString();
            const QJsonValue s = styles.contains(style) ? styles.value(style) : sharedStyles().value(style);
            if (!s.isObject())
                throw ContentError(QStringLiteral("%1: unknown style \"%2\"").arg(file, style));
            o = s.toObject();
        }
        for (auto it = raw.begin(); it != raw.end(); ++it)
            if (it.key() != QLatin1String("style"))
                o.insert(it.key(), it.value());

        ControlSpec c;
        c.file = file;
        c.name = o.value(QLatin1String("name")).toString();
        if (c.name.isEmpty())
            throw ContentError(file + QStringLiteral(": a control has no name"));
        if (o.contains(QLatin1String("index")))
            c.index = static_cast<int16_t>(o.value(QLatin1String("index")).toInt(kNoIndex));
        c.kind = kindFromName(c.where(), o.value(QLatin1String("kind")).toString());
        const QSet<QString>& allowed = allowedKeys(c.kind);
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!allowed.contains(it.key()))
                throw ContentError(QStringLiteral("%1: unknown key \"%2\" for a %3").arg(c.where(), it.key(), kindName(c.kind)));
        if (c.kind != Kind::Timer && c.kind != Kind::Line) {
            const QJsonArray box = o.value(QLatin1String("box")).toArray();
            if (box.size() != 4)
                throw ContentError(c.where() + QStringLiteral(": \"box\" must be [Left, Top, Width, Height]"));
        }
        if (c.kind == Kind::Line && o.value(QLatin1String("line")).toArray().size() != 4)
            throw ContentError(c.where() + QStringLiteral(": \"line\" must be [X1, Y1, X2, Y2]"));
        if (o.contains(QLatin1String("controls")))
            c.children = controls(o.take(QLatin1String("controls")).toArray());
        c.props = o;
        return c;
    }
};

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

} // namespace

void registerContentExpander(const QString& key, ContentExpander expand) { expanders().insert(key, std::move(expand)); }

FontSpec parseFont(const QJsonObject& o, const FontSpec& base);

const ControlSpec* WindowContent::find(const QString& key) const { return findIn(controls, key); }

WindowContent parseWindowContent(const QString& fileName, const QByteArray& json)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw ContentError(QStringLiteral("%1: not a JSON object (%2 at offset %3)").arg(fileName, err.errorString()).arg(err.offset));
    const QJsonObject o = doc.object();
    static const QSet<QString> windowKeys = {"window", "caption", "backColor", "size", "font", "icon", "border",
                                             "maximized", "page", "drag", "balancer", "pairs", "quiz", "builder", "controls", "styles"};
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!windowKeys.contains(it.key()))
            throw ContentError(QStringLiteral("%1: unknown window key \"%2\"").arg(fileName, it.key()));

    WindowContent w;
    w.name = o.value(QLatin1String("window")).toString();
    if (w.name.isEmpty())
        throw ContentError(fileName + QStringLiteral(": \"window\" is missing"));
    w.caption = o.value(QLatin1String("caption")).toString();
    try {
        w.backColor = parseColor(o.value(QLatin1String("backColor")).toString(QStringLiteral("RGB(128,128,255)")));
    } catch (const ContentError& e) {
        throw ContentError(fileName + QStringLiteral(": backColor: ") + QString::fromUtf8(e.what()));
    }
    if (o.contains(QLatin1String("size"))) {
        const QJsonArray size = o.value(QLatin1String("size")).toArray();
        if (size.size() != 2)
            throw ContentError(fileName + QStringLiteral(": \"size\" must be [Width, Height]"));
        w.width = static_cast<Twips>(size[0].toDouble());
        w.height = static_cast<Twips>(size[1].toDouble());
    }
    w.font = parseFont(o.value(QLatin1String("font")).toObject(), FontSpec{});
    w.icon = o.value(QLatin1String("icon")).toString();
    w.border = o.value(QLatin1String("border")).toString(QStringLiteral("fixed"));
    w.maximized = o.value(QLatin1String("maximized")).toBool(false);
    w.page = o.value(QLatin1String("page")).toObject();
    w.drag = o.value(QLatin1String("drag")).toObject();
    w.builder = o.value(QLatin1String("builder")).toObject();
    w.balancer = o.value(QLatin1String("balancer")).toObject();
    w.pairs = o.value(QLatin1String("pairs")).toObject();
    w.quiz = o.value(QLatin1String("quiz")).toObject();
    Parser parser{fileName, o.value(QLatin1String("styles")).toObject()};
    w.controls = parser.controls(o.value(QLatin1String("controls")).toArray());
    QSet<QString> seen;
    checkUnique(fileName, w.controls, seen);
    return w;
}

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

QStringList contentWindowNames()
{
    QStringList names;
    for (const QString& f : QDir(QStringLiteral(":/content/windows")).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        names << f.chopped(5);
    return names;
}

} // namespace ql
