// The tables of the question-and-answer exercises, read from the "quiz" object of a
// window's content (content/README.md). Every fault names the file and the field.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace ql {
struct WindowContent;
}

namespace quillon {

// A question of the substance quiz: a statement or a picture, and the slot of its answer
// (0 element, 1 compound, 2 mixture).
struct SubstanceQuestion {
    QString statement; // empty for a picture question
    QString picture;   // empty for a statement
    int16_t answer = 0;
};

// An atom or an ion of the shell-diagram quizzes.
struct ShellParticle {
    QString symbol;
    QString configuration; // "2,8,1"; empty for no electron at all
    QString charge;        // "2+", "-"; empty for an atom
    // The electrons drawn as crosses (gained from another atom), by dot index.
    std::vector<int16_t> crosses;
};

// A molecule of the model viewer.
struct MoleculeRow {
    QString key; // the picture "Images\<key>.jpg" and the answer's lookup
    QString kind;
    QString formula;
    QString digit; // the subscript digit, or empty
    QString name;
    // Where the digit's left edge goes, from the formula's left edge; nullopt: right after it.
    std::optional<float> digitLeft;
};

std::vector<SubstanceQuestion> readSubstanceQuestions(const ql::WindowContent& content);
// `list` is the key of the table: "atoms" or "ions".
std::vector<ShellParticle> readShellParticles(const ql::WindowContent& content, const char* list);
std::vector<MoleculeRow> readMolecules(const ql::WindowContent& content);

// The electrons of a configuration ("2,8,1" has 11), and its shells ("2,8,1" has 3).
int electronCount(const QString& configuration);
int shellCount(const QString& configuration);

} // namespace quillon
