// Page 27, "Elements, Compounds and Mixtures": is the substance in a statement or a picture
// an element, a compound or a mixture? Fifteen questions, six statements and nine pictures,
// drawn at random without memory of the last one. Clicks are judged during the flash too,
// and the right answer flashes yellow and white.
#pragma once

#include "choicequizpage.h"
#include "quiztables.h"

#include <array>

namespace quillon {

class Compounds : public ChoiceQuizPage {
public:
    Compounds();

    int16_t rightSlot() const override { return AnswerCode[static_cast<size_t>(QuestionNumber)]; }

    // The page's tables: StatementText(0..5) and AnswerCode(0..14) are used.
    std::array<QString, 21> StatementText;
    std::array<int16_t, 21> AnswerCode{};

protected:
    void setUpPage() override;
    void questioninput() override;
    void calculate() override;
    std::vector<ql::Label*> answerTexts(int16_t slot) override;
    void clearQuestion() override;

private:
    std::vector<SubstanceQuestion> questions_;
};

} // namespace quillon
