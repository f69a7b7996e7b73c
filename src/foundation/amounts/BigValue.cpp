/*
 * Keeps an amount as one GMP integer that counts billionths, so 1.5 is held as 1500000000. Sums
 * and differences work on it directly, while products, quotients and powers must bring the scale
 * back to a single SCALE, cutting towards zero. Text enters through Parse, as do floating-point
 * numbers, and leaves through ToString or ToDisplay. Every constructor initialises the integer
 * before it is used, and the destructor frees it.
 */
#include "foundation/amounts/BigValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/core/Strings.h"

namespace {

constexpr int PLACES = 9;
constexpr unsigned long SCALE = 1'000'000'000;
/// Far beyond any town, and small enough that a hostile text cannot eat the memory.
constexpr int MOST_DIGITS = 4000;
constexpr size_t SHOWN_DIGITS = 4;

// Gives the digits without the sign. mpz_sizeinbase counts neither the sign nor the terminator,
// hence the 2, and may be one too high, hence the strlen.
std::string Digits(const mpz_t number) {
    std::string text(mpz_sizeinbase(number, 10) + 2, '\0');
    text.resize(std::strlen(mpz_get_str(text.data(), 10, number)));
    return text.substr(text.starts_with('-'));
}

/// a to z, then aa, ab and so on.
std::string UnitOf(size_t thousands) {
    // There is no digit for zero, so one is taken off before each division: 1 gives a, 26 gives z,
    // 27 gives aa, and 0 gives nothing.
    std::string unit;
    for (; thousands > 0; thousands = (thousands - 1) / 26) unit.insert(0, 1, char('a' + (thousands - 1) % 26));
    return unit;
}

}  // namespace

BigValue::BigValue() {  // NOLINT(cppcoreguidelines-pro-type-member-init): mpz_init is what initialises it
    mpz_init(_scaled);
}

BigValue::BigValue(double value) : BigValue(Parse(fmt::format("{}", value)).value_or(BigValue())) {}

// Formatted as a float, since 0.1f widened to double would print as 0.10000000149011612.
BigValue::BigValue(float value) : BigValue(Parse(fmt::format("{}", value)).value_or(BigValue())) {}

BigValue::BigValue(const BigValue& other) {  // NOLINT(cppcoreguidelines-pro-type-member-init): as above
    mpz_init_set(_scaled, other._scaled);
}

BigValue& BigValue::operator=(const BigValue& other) {
    mpz_set(_scaled, other._scaled);
    return *this;
}

// Initialised first, so that the swap leaves the other a valid zero to destroy.
BigValue::BigValue(BigValue&& other) noexcept : BigValue() {
    mpz_swap(_scaled, other._scaled);
}

BigValue& BigValue::operator=(BigValue&& other) noexcept {
    mpz_swap(_scaled, other._scaled);
    return *this;
}

BigValue::~BigValue() {
    mpz_clear(_scaled);
}

void BigValue::SetSigned(std::int64_t whole) {
    mpz_set_si(_scaled, whole);
    mpz_mul_ui(_scaled, _scaled, SCALE);
}

void BigValue::SetUnsigned(std::uint64_t whole) {
    mpz_set_ui(_scaled, whole);
    mpz_mul_ui(_scaled, _scaled, SCALE);
}

// `shift` is how many places the digits move left to become billionths. For "1.5e3" it is 9 + 3 -
// 1 = 11, so "15" is filled up with zeros to 13 digits: 1500 in billionths.
std::optional<BigValue> BigValue::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative);

    int shift = PLACES;
    if (const size_t e = text.find_first_of("eE"); e != std::string_view::npos) {
        const std::string_view after = text.substr(e + 1);
        const auto exponent = ParseNumber<int>(after.substr(after.starts_with('+')));
        // Bounded before it is added, so that the sum cannot overflow.
        if (!exponent || *exponent > MOST_DIGITS || *exponent < -MOST_DIGITS) return std::nullopt;
        shift += *exponent;
        text = text.substr(0, e);
    }
    if (text.size() > MOST_DIGITS) return std::nullopt;

    std::string digits(text);
    if (const size_t point = digits.find('.'); point != std::string::npos) {
        shift -= static_cast<int>(digits.erase(point, 1).size() - point);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;

    const int length = static_cast<int>(digits.size()) + shift;
    if (length > MOST_DIGITS) return std::nullopt;
    // A negative shift drops digits, and the first one dropped decides the rounding. For
    // "0.0000000015" the shift is -1, the dropped digit is 5, and 1 becomes 2 billionths. The
    // checks before the index keep it inside the string.
    const bool roundsUp = shift < 0 && length >= 0 && digits[length] >= '5';
    digits.resize(std::max(length, 0), '0');

    BigValue value;
    // The leading 0 gives GMP something to read when every digit was cut away.
    mpz_set_str(value._scaled, ("0" + digits).c_str(), 10);
    mpz_add_ui(value._scaled, value._scaled, roundsUp);
    // Negated after rounding, so halves go away from zero on both sides.
    if (negative) mpz_neg(value._scaled, value._scaled);
    return value;
}

std::string BigValue::ToString() const {
    // Padding to ten digits leaves one before the point: 5 billionths become 0000000005, then
    // 0.000000005.
    std::string text = fmt::format("{:0>{}}", Digits(_scaled), PLACES + 1);
    text.insert(text.size() - PLACES, ".");
    // The point is still there to stop the search, so 10.000000000 loses only its fraction and not
    // the zero of 10.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return mpz_sgn(_scaled) < 0 ? "-" + text : text;
}

std::string BigValue::ToDisplay() const {
    const std::string digits = Digits(_scaled);
    if (digits.size() <= PLACES) return "0";
    const size_t length = digits.size() - PLACES;
    std::string text = digits.substr(0, std::min(length, SHOWN_DIGITS));
    // The digits are cut, not rounded. For 12345.6 the length is 5, so 1234 gets its point after 2
    // digits and one thousand's letter: 12.34a.
    if (length > SHOWN_DIGITS) text = text.insert((length - 1) % 3 + 1, ".") + UnitOf((length - 1) / 3);
    return mpz_sgn(_scaled) < 0 ? "-" + text : text;
}

int BigValue::ToInt() const {
    return static_cast<int>(std::clamp<std::int64_t>(ToInt64(), INT_MIN, INT_MAX));
}

std::int64_t BigValue::ToInt64() const {
    BigValue whole;
    mpz_tdiv_q_ui(whole._scaled, _scaled, SCALE);
    if (mpz_fits_slong_p(whole._scaled)) return mpz_get_si(whole._scaled);
    // Beyond the range the sign picks the limit, which ToInt then clamps to its own.
    return mpz_sgn(_scaled) < 0 ? INT64_MIN : INT64_MAX;
}

double BigValue::ToDouble() const {
    return std::strtod(ToString().c_str(), nullptr);
}

BigValue BigValue::Whole() const {
    BigValue whole;
    mpz_tdiv_q_ui(whole._scaled, _scaled, SCALE);
    mpz_mul_ui(whole._scaled, whole._scaled, SCALE);
    return whole;
}

BigValue BigValue::Pow(unsigned exponent) const {
    if (exponent == 0) return 1;
    BigValue power;
    BigValue divisor;
    // The power carries SCALE `exponent` times, and all but one are divided out: 1.5 squared is
    // 2.25e18, then 2.25e9. Cutting once at the end loses less than repeated multiplication. Zero
    // has returned above, as `exponent - 1` would wrap.
    mpz_pow_ui(power._scaled, _scaled, exponent);
    mpz_ui_pow_ui(divisor._scaled, SCALE, exponent - 1);
    mpz_tdiv_q(power._scaled, power._scaled, divisor._scaled);
    return power;
}

BigValue& BigValue::operator+=(const BigValue& other) {
    mpz_add(_scaled, _scaled, other._scaled);
    return *this;
}

BigValue& BigValue::operator-=(const BigValue& other) {
    mpz_sub(_scaled, _scaled, other._scaled);
    return *this;
}

BigValue& BigValue::operator*=(const BigValue& other) {
    mpz_mul(_scaled, _scaled, other._scaled);
    mpz_tdiv_q_ui(_scaled, _scaled, SCALE);
    return *this;
}

BigValue& BigValue::operator/=(const BigValue& other) {
    if (mpz_sgn(other._scaled) == 0) return *this = BigValue();
    BigValue widened;
    // Widened before dividing, or the fraction would be lost: 1 / 3 is 1e18 / 3e9 = 333333333
    // billionths.
    mpz_mul_ui(widened._scaled, _scaled, SCALE);
    mpz_tdiv_q(_scaled, widened._scaled, other._scaled);
    return *this;
}
