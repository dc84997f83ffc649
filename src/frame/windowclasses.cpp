#include "windowclasses.h"

#include <map>
#include <string>

namespace quillon {

namespace {

// Filled by static initialisers before main(); a function-local static so that it exists
// whichever translation unit registers first.
struct Registry {
    std::map<std::string, WindowMaker> makers;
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
    for (const auto& [name, make] : registry().makers)
        names << QString::fromStdString(name);
    return names;
}

QStringList registrationFaults() { return registry().twice; }

} // namespace quillon
