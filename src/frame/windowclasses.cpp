/*
 * Keeps the makers of windows in one registry, filled by the registration macros' static
 * initialisers: by window-class name for classes with their own code, and by page kind for
 * templates. Lookups give nullptr for anything unregistered, and duplicates are collected for
 * registrationFaults().
 */
#include "windowclasses.h"

#include <map>
#include <string>

namespace quillon {

namespace {

// Filled by static initialisers before main(); a function-local static so that it exists
// whichever translation unit registers first.
struct Registry {
    std::map<std::string, WindowMaker> makers;
    std::map<PageKind, WindowMaker> kindTemplates;
    QStringList twice;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

bool registerWindowClass(const char* windowClass, WindowMaker make)
{
    Registry& r = registry();
    // emplace keeps the first maker on a duplicate, so a second registration of a name never
    // replaces it; only the name is recorded.
    if (!r.makers.emplace(windowClass, make).second)
        r.twice << QString::fromUtf8(windowClass);
    return true;
}

WindowMaker registeredWindowClass(const QString& windowClass)
{
    const auto it = registry().makers.find(windowClass.toStdString());
    return it == registry().makers.end() ? nullptr : it->second;
}

QStringList registeredWindowClasses()
{
    QStringList names;
    // std::map keeps its keys in order, which gives the sorted list.
    for (const auto& [name, make] : registry().makers)
        names << QString::fromStdString(name);
    return names;
}

QStringList registrationFaults() { return registry().twice; }

bool registerKindTemplate(PageKind kind, WindowMaker make)
{
    Registry& r = registry();
    if (!r.kindTemplates.emplace(kind, make).second)
        r.twice << QStringLiteral("the template of kind %1").arg(QLatin1String(kindName(kind)));
    return true;
}

WindowMaker registeredKindTemplate(PageKind kind)
{
    const auto it = registry().kindTemplates.find(kind);
    return it == registry().kindTemplates.end() ? nullptr : it->second;
}

} // namespace quillon
