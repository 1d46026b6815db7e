#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "core/namespaces.h"

namespace KVRT {

// Up to ten values, held inline.
template <class T>
struct StructArray {
    // Beyond the tenth, an index below `Length` reads as the empty value.
    T operator[](int index) const {
        if (index < 0 || index >= Length) Fail(index);
        return index < int(values.size()) ? values[index] : T{};
    }
    // Any of the ten, whatever `Length` is.
    void Set(int index, T value) {
        if (index < 0 || index >= int(values.size())) Fail(index);
        values[index] = std::move(value);
    }

    int Length = 0;
    std::array<T, 10> values{};

private:
    [[noreturn]] void Fail(int index) const { throw std::out_of_range(fmt::format("{} > {}", index, Length)); }
};

// A text builder that never allocates after construction. It counts 16-bit characters; narrow text is taken as UTF-8.
// A write that does not fit throws `std::out_of_range` and changes nothing.
class UString {
public:
    // A format argument. Texts are only pointed at; the empty one is written as "null".
    using Value = std::variant<std::monostate, bool, char16_t, std::int64_t, std::uint64_t, float, double,
                               std::string_view, std::u16string_view>;

    static constexpr std::u16string_view newLine = u"\n";

    explicit UString(int capacity) : _buffer(capacity, u'\0') {}
    UString(std::u16string_view src, int capacity) : UString(capacity) { Append(src); }

    int Length() const { return _length; }
    int Capacity() const { return int(_buffer.size()); }
    // The whole buffer; NUL from `Length` on.
    std::u16string_view UnsafeText() const { return _buffer; }
    std::u16string_view View() const { return UnsafeText().substr(0, _length); }
    std::string ToString() const;
    char16_t operator[](int index) const { return _buffer.at(index); }

    void Set(char16_t c, int offset) { Set({&c, 1}, 0, offset, 1); }
    void Set(std::u16string_view src, int srcOffset, int destOffset, int length);
    void Clear() { Truncate(0); }

    // Numbers in plain decimal, a floating-point one with at least one decimal; "True" and "False"; an enum by name.
    template <class T>
    UString& Append(const T& value) {
        return AppendFormat("{0}", value);
    }
    UString& AppendLine() { return Append(newLine); }
    UString& operator+=(const auto& value) { return Append(value); }
    // Appends to this builder too: a copy would allocate.
    UString& operator+(const auto& value) { return Append(value); }

    // Fills "{0}", "{1}" ...; any other brace stays as it is.
    template <class... Args>
        requires(sizeof...(Args) <= 10)
    UString& AppendFormat(std::string_view format, const Args&... args) {
        const StructArray<Value> packed{sizeof...(Args), {ToValue(args)...}};
        return AppendFormatList(format, std::span(packed.values).first(packed.Length));
    }
    UString& AppendFormatList(std::string_view format, std::span<const Value> args);

private:
    template <class T>
    static Value ToValue(const T& value) {
        if constexpr (std::same_as<T, std::nullptr_t>) {
            return {};
        } else if constexpr (std::same_as<T, char>) {
            return std::string_view(&value, 1);
        } else if constexpr (std::same_as<T, UString>) {
            return value.View();
        } else if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            return std::string_view(boost::describe::enum_to_string(value, ""));
        } else if constexpr (std::is_enum_v<T>) {
            return std::int64_t(value);
        } else if constexpr (std::same_as<T, unsigned> || std::same_as<T, unsigned short> ||
                             std::same_as<T, unsigned char>) {
            return std::uint64_t(value);
        } else {
            return value;
        }
    }

    void Truncate(int length);
    void Put(char16_t c);
    void PutFormat(std::string_view format, std::span<const Value> args);
    void PutValue(const Value& value);
    void PutText(std::string_view utf8);
    void PutDigits(std::uint64_t value);
    template <std::floating_point T>
    void PutFixedPoint(T value);

    std::u16string _buffer;
    int _length = 0; // during an append it may pass the capacity, to learn the size that was needed
};

class UStringStreamExtensions {
public:
    // Writes the characters from `offset` up to position `length` (-1 for all) as UTF-8.
    static void Write(std::ostream& stream, const UString& text, int offset = 0, int length = -1);
};

} // namespace KVRT
