// What a pupil can see of a window's controls, property by property, and the changes
// between two such readings, each named by its kind ("caption", "fore colour", "show"...).
#pragma once

#include <QString>
#include <map>
#include <vector>

namespace ql {
class Form;
}

namespace realpaint {

// Control key (or "Form") to property to value.
using Looks = std::map<QString, std::map<QString, QString>>;

struct Change {
    QString control;
    QString property;
    QString kind;
    QString describe() const { return control + QLatin1Char(' ') + property; }
};

Looks looksOf(ql::Form& form);
std::vector<Change> changesBetween(const Looks& before, const Looks& after);

} // namespace realpaint
