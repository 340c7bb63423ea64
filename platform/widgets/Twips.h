#pragma once
// Window geometry of the system is in twips (1440 per inch). Persisted positions
// stay in twips; widgets get pixels at the screen's logical DPI.

namespace Twips {

double logicalDpi();
int toPixels(int twips);
int fromPixels(int pixels);

} // namespace Twips
