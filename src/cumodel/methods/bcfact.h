// The Blaney-Criddle coefficients of a month: the climatic coefficient kt
// of the crop's sub-method, the crop coefficient kc from the crop's curve,
// and the three factors of an annual crop's month.
#pragma once

namespace cu {

// The titles of the sub-methods 0 to 4, as the detail file names them;
// blank for any other.
const char* bctitle(int sub);

// kt at the month's mean temperature t (degrees F) for sub-method `sub`;
// a sub-method without a formula leaves kt as it is.
void ktcoef(int sub, float t, float& kt);

// Crop c's coefficient on its curve by date at a day of the year, and on
// its curve by season at a percent of the season; linear between points.
// Before the first point a curve holds its first coefficient; after the
// last the date curve holds its last and the season curve gives 0.
float kcdate(int c, int day);
float kcpcnt(int c, int pct);

// f, kt and kc of month m of parcel k of an annual crop c, from the
// month's percent of season (bcwork.pct), its temperature t and its
// daylight p.
void bcfact(int m, float t, float p, int c, int k);

}  // namespace cu
