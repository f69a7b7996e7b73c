#pragma once

#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// An amount of any size, exact to nine decimal places.
class BigValue {
public:
    BigValue();
    template <std::integral T>
    BigValue(T whole) : BigValue() {
        std::is_signed_v<T> ? SetSigned(static_cast<std::int64_t>(whole))
                            : SetUnsigned(static_cast<std::uint64_t>(whole));
    }
    /// By its shortest decimal text, so that 0.01 is exact. What is not a finite number counts as 0.
    BigValue(double value);
    BigValue(float value);
    BigValue(const BigValue& other);
    BigValue& operator=(const BigValue& other);
    /// The moved-from value is left holding some valid amount.
    BigValue(BigValue&& other) noexcept;
    BigValue& operator=(BigValue&& other) noexcept;
    ~BigValue();

    /// Plain decimal, with or without an exponent.
    static std::optional<BigValue> Parse(std::string_view text);
    /// Plain decimal and lossless: the saved text.
    std::string ToString() const;
    /// Up to 9999 the whole part; above, four digits and a letter for each thousand: 10.00a, 128.4c.
    std::string ToDisplay() const;

    /// The whole part, clamped to what the type holds.
    int ToInt() const;
    std::int64_t ToInt64() const;
    double ToDouble() const;
    /// Without its fraction.
    BigValue Whole() const;
    BigValue Pow(unsigned exponent) const;

    BigValue& operator+=(const BigValue& other);
    BigValue& operator-=(const BigValue& other);
    BigValue& operator*=(const BigValue& other);
    /// Dividing by zero gives zero.
    BigValue& operator/=(const BigValue& other);

    friend BigValue operator+(BigValue a, const BigValue& b) { return a += b; }
    friend BigValue operator-(BigValue a, const BigValue& b) { return a -= b; }
    friend BigValue operator*(BigValue a, const BigValue& b) { return a *= b; }
    friend BigValue operator/(BigValue a, const BigValue& b) { return a /= b; }
    friend bool operator==(const BigValue& a, const BigValue& b) { return mpz_cmp(a._scaled, b._scaled) == 0; }
    friend std::strong_ordering operator<=>(const BigValue& a, const BigValue& b) {
        return mpz_cmp(a._scaled, b._scaled) <=> 0;
    }

private:
    void SetSigned(std::int64_t whole);
    void SetUnsigned(std::uint64_t whole);

    mpz_t _scaled;
};

namespace ConvertUnit {

/// An amount as the player reads it.
inline std::string ToCash(const BigValue& value) {
    return value.ToDisplay();
}

}  // namespace ConvertUnit
