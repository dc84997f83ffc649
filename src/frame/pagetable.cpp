#include "pagetable.h"
#include "grey.h"
#include "intro0.h"
#include "titlefrm.h"

#include "builders/Nucleusmaker.h"
#include "builders/Atommaker.h"
#include "builders/ionmaker.h"
#include "builders/Moleculemaker.h"
#include "exercises/drag/Namingactivity.h"
#include "exercises/drag/Namingactivity2.h"
#include "exercises/drag/dragmatchpage.h"
#include "exercises/drag/equation2.h"
#include "exercises/drag/symbols.h"
#include "exercises/quiz/balancing.h"
#include "exercises/quiz/balancingexamples.h"
#include "games/pairs.h"
#include "pages/Atomsanimation.h"
#include "pages/Atomslithium.h"
#include "pages/Bondsions.h"
#include "exercises/quiz/compounds.h"
#include "exercises/quiz/dotcross.h"
#include "exercises/quiz/dotcrossions.h"
#include "exercises/quiz/moleculesmodels.h"
#include "pages/Formulaoxygen.h"
#include "pages/Moleculesnoble2.h"
#include "pages/infopage.h"
#include "pages/shellanimationpage.h"
#include "games/dialasum2.h"
#include "games/periodictable.h"
#include "pages/standinpage.h"
#include "platform/basics.h"

#include <array>

namespace quillon {

namespace {

template <class T> std::unique_ptr<ql::Form> make(const char*) { return std::make_unique<T>(); }
// An information page that only reveals its content step by step.
std::unique_ptr<ql::Form> info(const char* windowClass) { return makeInfoPage(windowClass); }
// A drag-and-drop exercise set up by the "drag" object of its content alone.
std::unique_ptr<ql::Form> drag(const char* windowClass) { return std::make_unique<DragMatchPage>(QString::fromLatin1(windowClass)); }
// A page whose window is still to be built: its title and the navigation bar.
std::unique_ptr<ql::Form> standIn(const char* windowClass) { return std::make_unique<StandInPage>(windowClass); }

// To give a page a class of its own, replace its factory (info, drag or standIn) by make<Class>
// and include the class's header above.
const std::array<PageEntry, 93> kPages = {{
    {"intro0", "Main Menu", make<Intro0>},
    {"Elementsobj", "Objectives", info},
    {"Elementsstarter", "Starter", info},
    {"Elementsatoms", "Atoms", info},
    {"Elementsdefinition", "Definition", info},
    {"Elementssymbols", "Symbols", info},
    {"periodictable", "The Periodic Table", make<Periodictable>},
    {"symbols", "Elements and their Symbols", make<Symbols>},
    {"dialasum2", "Dial An Element", make<Dialasum2>},
    {"pairs", "Plenary - Pairing Elements with their Symbols", make<Pairs>},
    {"Moleculesobjectives", "Objectives", info},
    {"Moleculesnoble", "Noble Gases", info},
    {"Moleculesnoble2", "Argon", make<Moleculesnoble2>},
    {"Molecules", "Oxygen", info},
    {"Moleculesdefinition", "Definition", info},
    {"Moleculesformula", "Formulas", info},
    {"Moleculemaker", "Molecule Builder", make<Moleculemaker>},
    {"Moleculesgiant", "Giant Structures", info},
    {"Compoundsobj", "Objective", info},
    {"Compoundselements", "Elements", info},
    {"Compoundsdefinition", "Definition", info},
    {"Compoundswater1", "Water", info},
    {"Compoundswater2", "Water Molecular Models", info},
    {"moleculesmodels", "Molecular Models", make<Moleculesmodels>},
    {"Mixturesdefinition", "Definition", info},
    {"Mixturesair", "Air", info},
    {"mixturesSFe", "Mixture of Sulphur and Iron", info},
    {"compounds", "Elements, Compounds and Mixtures", make<Compounds>},
    {"mixturesactivity", "Mixtures Activity", drag},
    {"Mixturesplenary", "Plenary", drag},
    {"Formulasobj", "Objectives", info},
    {"Formulas", "Definition", info},
    {"Formulawater", "Water", info},
    {"Formulaoxygen", "Oxygen", make<Formulaoxygen>},
    {"FormulaCH4", "Methane", info},
    {"Formulaactivity", "Find the Formula", info},
    {"Moreformulas", "More Formulas", info},
    {"Formulabrackets", "Formulas with Brackets", info},
    {"Formulabactivity", "Formulas with Brackets Activity", info},
    {"Namingobjective", "Objective", info},
    {"Namingdefinition", "Definition", info},
    {"Namingexamples", "Examples of Simple Compounds", info},
    {"Namingactivity", "Naming Simple Compounds Activity", make<Namingactivity>},
    {"Namingexamples2", "More Complicated Examples", info},
    {"Namingactivity2", "Naming More Complicated Compounds", make<Namingactivity2>},
    {"Namingexamples3", "Hydroxides and Hydrogen Carbonates", info},
    {"Naminghydroxides", "Naming Compounds Containing Hydrogen", info},
    {"Wordsobj", "Objective", info},
    {"Wordsdefinition", "Definitions", info},
    {"Wordstip", "TIP", info},
    {"Formulasobjective", "Objective", info},
    {"Equationstarter", "Starter", info},
    {"Formulasreminder", "Reminder", info},
    {"Equationsbalancing", "Balancing Symbol Equations", info},
    {"balancingexamples", "Balancing Equations Examples", make<BalancingExamples>},
    {"balancing", "Balancing Equations Activity", make<Balancing>},
    {"equation2", "Complete the Equations", make<Equation2>},
    {"Atomsobj", "Objectives", info},
    {"Atomssize", "The Size of Atoms", info},
    {"Atomscomponents", "Components of Atoms", info},
    {"Atomsarrangement", "The Structure of Atoms", info},
    {"Atomsanimation", "The Helium Atom", make<Atomsanimation>},
    {"Atomsproperties", "Sub-atomic Particles", info},
    {"subatomic", "Sub-atomic Particles Activity", drag},
    {"Atomsnumber", "Atomic Number", info},
    {"Atomslithium", "Lithium and Beryllium", make<Atomslithium>},
    {"atomicmass", "Atomic Mass Activity", drag},
    {"atomicneutrons", "Number of neutrons Activity", drag},
    {"Nucleusmaker", "Nucleus Builder", make<Nucleusmaker>},
    {"Shellsobj", "Objective", info},
    {"Shellsdef", "The Electrons in an Atom", info},
    {"Shellselectrons", "The Number of Electrons", info},
    {"atomicactivity", "Atomic Components Activity", drag},
    {"Shellstable", "Number of Electrons Activity", drag},
    {"Shellsarrangement", "Electron Shells", info},
    {"Shellsstructure", "Shell Structure", makeShellMarkingPage},
    {"Shellsfilling", "Filling the Shells", makeShellMarkingPage},
    {"Shellspotassium", "The Potassium Atom", makeShellMarkingPage},
    {"Atommaker", "Atom Builder", make<Atommaker>},
    {"dotcross", "Electron Configuration Activity", make<Dotcross>},
    {"Bondsobj", "Objective", info},
    {"Bondsions", "Ions - Lithium", make<Bondsions>},
    {"Bondsions2", "Ions - Oxygen", make<Bondsions2>},
    {"Bondsdefinition", "Ionic Bonds", info},
    {"Shellspotassiumion", "The Potassium Ion", make<Shellspotassiumion>},
    {"Shellschlorideion", "The Chloride Ion", make<Shellschlorideion>},
    {"ShellsKCl", "Potassium Chloride", make<ShellsKCl>},
    {"BondsKCl", "Ionic Solids", info},
    {"dotcrossions", "Electron Structure of Ions Activity", make<Dotcrossions>},
    {"ionmaker", "Ion Builder", make<ionmaker>},
    {"Bondscovalent", "Covalent Bonds", info},
    {"Bondsmolecules", "Molecules", info},
    {"Bondscompounds", "Covalent Compounds", info},
}};

std::array<std::unique_ptr<ql::Form>, 93>& objects()
{
    static std::array<std::unique_ptr<ql::Form>, 93> forms;
    return forms;
}

std::unique_ptr<Titlefrm>& titleObject()
{
    static std::unique_ptr<Titlefrm> t;
    return t;
}

std::unique_ptr<Grey>& greyObject()
{
    static std::unique_ptr<Grey> g;
    return g;
}

} // namespace

const PageEntry& pageEntry(int page)
{
    if (page < 0 || page > 92)
        throw ql::RuntimeFault(QStringLiteral("no page %1").arg(page));
    return kPages[static_cast<size_t>(page)];
}

ql::Form& PageForm(int page)
{
    const PageEntry& entry = pageEntry(page);
    auto& slot = objects()[static_cast<size_t>(page)];
    if (!slot)
        slot = entry.make(entry.windowClass);
    return *slot;
}

ql::Form* createdPageForm(int page)
{
    return page < 0 || page > 92 ? nullptr : objects()[static_cast<size_t>(page)].get();
}

Intro0& menuWindow() { return static_cast<Intro0&>(PageForm(0)); }

Titlefrm& titleWindow()
{
    if (!titleObject())
        titleObject() = std::make_unique<Titlefrm>();
    return *titleObject();
}

Grey& backdropWindow()
{
    if (!greyObject())
        greyObject() = std::make_unique<Grey>();
    return *greyObject();
}

ql::Picture menuWindowImage11() { return menuWindow().image(QStringLiteral("Image11")).picture(); }

void resetWindows()
{
    for (auto& f : objects())
        if (f)
            f->Unload();
    if (titleObject())
        titleObject()->Unload();
    if (greyObject())
        greyObject()->Unload();
    forgetAtomsbeWindow();
    for (auto& f : objects())
        f.reset();
    titleObject().reset();
    greyObject().reset();
}

} // namespace quillon
