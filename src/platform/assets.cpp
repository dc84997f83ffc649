/*
 * Finds the folder that holds the course's pictures and turns content paths, written with
 * backslashes and in any letter case, into real file paths beneath it. The root is found on first
 * use unless it has been set. Each directory listing and each resolved path is cached, so repeated
 * lookups reuse earlier results.
 */
#include "assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace ql {

namespace {

QString& root()
{
    static QString r;
    return r;
}

// Tries the program's folder, then share/quillon beside it, then the working directory. The first
// that holds an Images folder wins; if none does, the program's folder is used.
QString findRoot()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QStringList candidates = {exeDir, exeDir + QStringLiteral("/../share/quillon"), QDir::currentPath()};
    for (const QString& dir : candidates) {
        if (QFileInfo(dir + QStringLiteral("/Images")).isDir())
            return QDir(dir).canonicalPath();
    }
    return exeDir;
}

// "\Images\a.cur" becomes "Images/a.cur": backslashes turn into slashes and leading slashes are
// dropped, so the path always joins under the root.
QString normalise(const QString& relativePath)
{
    QString p = relativePath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (p.startsWith(QLatin1Char('/')))
        p.remove(0, 1);
    return p;
}

// The entries of a directory, listed once.
const QStringList& entries(const QString& dir)
{
    static QHash<QString, QStringList> cache;
    auto it = cache.find(dir);
    if (it == cache.end())
        it = cache.insert(dir, QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    return *it;
}

} // namespace

QString assetRoot()
{
    if (root().isEmpty())
        root() = findRoot();
    return root();
}

void setAssetRoot(const QString& dir) { root() = dir; }

QString assetPath(const QString& relativePath) { return assetRoot() + QLatin1Char('/') + normalise(relativePath); }

QString resolveAsset(const QString& relativePath)
{
    const QString rel = normalise(relativePath);
    if (rel.isEmpty())
        return {};
    // The key includes the root, so a later setAssetRoot does not return paths under the old root.
    // A miss is cached too, as an empty path.
    static QHash<QString, QString> resolved;
    const QString key = assetRoot() + QLatin1Char('|') + rel;
    if (auto it = resolved.constFind(key); it != resolved.constEnd())
        return *it;

    QString path = assetRoot();
    // Each part takes its exact name if that exists, otherwise the first entry of the folder so
    // far that matches it ignoring case. A part with no match clears the path and ends the walk.
    for (const QString& part : rel.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString exact = path + QLatin1Char('/') + part;
        if (QFileInfo::exists(exact)) {
            path = exact;
            continue;
        }
        QString match;
        for (const QString& e : entries(path)) {
            if (e.compare(part, Qt::CaseInsensitive) == 0) {
                match = e;
                break;
            }
        }
        if (match.isEmpty()) {
            path.clear();
            break;
        }
        path += QLatin1Char('/') + match;
    }
    resolved.insert(key, path);
    return path;
}

} // namespace ql
