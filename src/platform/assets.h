// Where the course finds its pictures: the folders laid beside the program
// ("Images", "opening", "heatom", "secret", "Notes") or the installed data directory.
#pragma once

#include <QString>

namespace ql {

// The folder that holds the picture folders. Chosen once, on first use, unless set.
QString assetRoot();
void setAssetRoot(const QString& dir);

// Turns a path as the content writes it ("Images\H_POINT.cur") into a file path under the
// asset root, matching each name without regard to case. Empty when no such file exists.
QString resolveAsset(const QString& relativePath);

// The absolute path the relative path would have, whether or not it exists.
QString assetPath(const QString& relativePath);

} // namespace ql
