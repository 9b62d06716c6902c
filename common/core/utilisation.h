#pragma once

#include "platform/core/number_format.h"

#include <QString>

namespace common {

// How a utilisation is shown with its digits: rounded half away from zero by
// the format, or cut to the digits (the integer part of 100 * eta over 100
// for two decimals; a passing value below the last digit stays as it is and
// the format rounds it).
enum class PassingDigits { Rounded, Cut };

// The value a utilisation is shown with, for the given number of decimals:
// rounded or cut as any other, a failing one too (1,004 shows 1,00). A
// failing value that cuts to 1 is given back a hair above 1, so that a
// verdict taken from the figure still fails; the verdict of the mark itself
// goes by the unrounded value.
double shownUtilisation(double eta, int decimals = 2, PassingDigits passing = PassingDigits::Rounded);

// The same as text with the suite's decimal separator: "0,64", "1,00".
QString utilisationText(double eta, int decimals = 2, PassingDigits passing = PassingDigits::Rounded);

// A utilisation kept in single precision stands for its shortest decimal
// (0.0605f is 0.0605, not 0.06049999...), so that it shows as the double it
// was taken from.
double shownUtilisation(float eta, int decimals = 2, PassingDigits passing = PassingDigits::Rounded);
QString utilisationText(float eta, int decimals = 2, PassingDigits passing = PassingDigits::Rounded);

// A utilisation held in single precision as the decimal it stands for
// (1.2f is 1.2, not 1.2000000477), so that its last binary digits never
// decide a shown digit.
inline double singleUtilisation(float eta) { return platform::singleDecimal(eta); }

} // namespace common
