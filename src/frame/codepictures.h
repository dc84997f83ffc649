// The pictures the program names in code rather than in window content: the two pointers,
// the blue navigation bars a page puts up by its kind, and the frames of the three
// animations, named by number. Every other picture is named in content/windows. This is the
// one source file that writes picture names: a content test checks each of them against the
// asset manifest, and that no other source file names a picture.
#pragma once

#include <QString>
#include <QStringList>

namespace quillon::codepictures {

// The hand over anything clickable, the busy pointer while the shell opens a link.
QString handPointer();
QString busyPointer();

// The blue bars of the pages; the grey ones come from the menu's content.
QString blueBar();
QString blueBarNoArrow();

// The title window's loop, the helium atom's animation and the pairs game's reward.
inline constexpr int kTitleFrames = 50;
inline constexpr int kHeliumFrames = 30;
inline constexpr int kRewardFrames = 20;
QString titleFrame(int frame);  // "opening\zizize07.jpg"
QString heliumFrame(int frame); // "heatom\quillo07.jpg"
QString rewardFrame(int frame); // "secret\secret07.jpg"

// The model picture of a molecule of the model viewer, by its key in the content.
QString moleculeModel(const QString& key); // "Images\<key>.jpg"

// Every picture above (the molecule models excepted: their keys are content).
QStringList all();

} // namespace quillon::codepictures
