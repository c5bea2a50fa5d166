// The one exact type for amounts: a decimal fixed-point number with eight decimals held in a
// 64-bit integer (up to about 92 thousand million rupees). Every amount of a bill, voucher, tax,
// balance or report total is worked out in it, so that a value ending in exactly half a paisa
// rounds as the user reads it (165.5 x 27.31 = 4519.805 gives 4519.81). Doubles enter through
// their shortest decimal text, so 2.675 counts as 2.675 and not as the binary value below it;
// results leave as the nearest double, which is what the data file stores.
#pragma once

#include <cstdint>

class QString;

class Money
{
public:
    static constexpr int kDecimals = 8;
    static constexpr std::int64_t kScale = 100000000;

    constexpr Money() = default;
    // Whole rupees (or whole units of any quantity).
    constexpr Money(int whole) : units_(std::int64_t(whole) * kScale) {}

    static constexpr Money FromUnits(std::int64_t units)
    {
        Money m;
        m.units_ = units;
        return m;
    }
    // The double's shortest decimal text, rounded to eight decimals; not-a-number counts as 0.
    static Money FromDouble(double value);
    // An optionally signed decimal text ("12.50", "-.5"); empty or other text counts as 0.
    static Money FromText(const QString& text);

    constexpr std::int64_t Units() const { return units_; }
    double ToDouble() const;
    // Fixed decimals, halves away from zero, no minus sign on a zero result ("#0.00" style).
    QString ToText(int decimals) const;

    // Halves away from zero.
    Money Rounded(int decimals) const;
    // Halves to the even neighbour.
    Money RoundedToEven(int decimals) const;
    Money Paise() const { return Rounded(2); }
    // per % of this amount, exactly.
    Money Percent(Money per) const;

    constexpr bool IsZero() const { return units_ == 0; }
    constexpr int Sign() const { return units_ > 0 ? 1 : units_ < 0 ? -1 : 0; }
    constexpr Money Abs() const { return FromUnits(units_ < 0 ? -units_ : units_); }

    constexpr Money operator-() const { return FromUnits(-units_); }
    constexpr Money& operator+=(Money o)
    {
        units_ += o.units_;
        return *this;
    }
    constexpr Money& operator-=(Money o)
    {
        units_ -= o.units_;
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    // Products and quotients are exact to eight decimals, the ninth rounded away from zero.
    friend Money operator*(Money a, Money b);
    friend Money operator/(Money a, Money b);

    friend constexpr bool operator==(Money a, Money b) { return a.units_ == b.units_; }
    friend constexpr bool operator!=(Money a, Money b) { return a.units_ != b.units_; }
    friend constexpr bool operator<(Money a, Money b) { return a.units_ < b.units_; }
    friend constexpr bool operator>(Money a, Money b) { return a.units_ > b.units_; }
    friend constexpr bool operator<=(Money a, Money b) { return a.units_ <= b.units_; }
    friend constexpr bool operator>=(Money a, Money b) { return a.units_ >= b.units_; }

private:
    std::int64_t units_ = 0;
};

// A quantity (metres, days, takas) at a rate per unit: the exact product taken to the paisa in one
// step, halves away from zero (2.35 x 33.33 = 78.3255 gives 78.33, 1.50 x 25.47 = 38.205 gives
// 38.21, -38.205 gives -38.21). The one rule of a weaver's wage line, an attendance line and a
// taka's amount; the stored queries call it as the SQL function AmountAtRate(quantity, rate).
Money AmountAtRate(Money quantity, Money rate);
// The same on doubles as the data file stores them, each taken exactly by its shortest decimal
// text (Money::FromDouble), and on texts as typed (Money::FromText).
Money AmountAtRate(double quantity, double rate);
Money AmountAtRate(const QString& quantity, const QString& rate);
