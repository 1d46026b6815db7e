/*
 * Builds UTF-16 text in a buffer of fixed size and writes it out as UTF-8. Appends run from
 * AppendFormatList through PutFormat and PutValue down to Put, which keeps counting when the
 * buffer is full but stores nothing more. The overflow is therefore noticed once, at the end,
 * where the append is rolled back and the exception can name the full size needed. Set takes
 * another path and checks everything before it writes. Truncate keeps the rule that the buffer
 * holds NUL from the length on.
 */
#include "core/text/u_string.h"

#include <mutex>
#include <ostream>
#include <sstream>

#include "engine/text/utf8.h"

namespace KVRT {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00;

bool IsHighSurrogate(char32_t c) {
    // Each half of the surrogate range spans 1024 values, so the bits above the lowest ten
    // identify it: 0xD800 to 0xDBFF all give 0x36, and the low half gives 0x37.
    return c >> 10 == kHighSurrogate >> 10;
}

bool IsLowSurrogate(char32_t c) {
    return c >> 10 == kLowSurrogate >> 10;
}

[[noreturn]] void ThrowOutOfCapacity(std::int64_t needed, int capacity) {
    throw std::out_of_range(fmt::format("Out of capacity. {} > {}", needed, capacity));
}

// Takes one code point off the front of `text`.
char32_t TakeUtf16(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (IsHighSurrogate(first) && !text.empty() && IsLowSurrogate(text.front())) {
        const char32_t second = text.front();
        text.remove_prefix(1);
        // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return kFirstSupplementary + ((first - kHighSurrogate) << 10) + (second - kLowSurrogate);
    }
    // Half of a pair standing alone has no valid UTF-8 form, so it becomes the replacement
    // character.
    return IsHighSurrogate(first) || IsLowSurrogate(first) ? kReplacement : first;
}

} // namespace

std::string UString::ToString() const {
    std::ostringstream text;
    UStringStreamExtensions::Write(text, *this);
    return text.str();
}

void UString::Set(std::u16string_view src, int srcOffset, int destOffset, int length) {
    const std::int64_t end = std::int64_t(destOffset) + length;
    // The signs are tested first, because a negative offset or length would turn into a huge
    // unsigned number in the sum.
    const bool inSource = srcOffset >= 0 && length >= 0 && std::size_t(srcOffset) + length <= src.size();
    if (!inSource || destOffset < 0 || end > Capacity()) ThrowOutOfCapacity(end, Capacity());
    // `move` rather than `copy`, as the source may be a view of this same buffer and overlap the
    // destination.
    std::char_traits<char16_t>::move(_buffer.data() + destOffset, src.data() + srcOffset, length);
    // Overwriting in the middle does not shorten the text: two characters written at offset 1 of a
    // six-character text leave the length at 6.
    _length = std::max(_length, int(end));
}

UString& UString::AppendFormatList(std::string_view format, std::span<const Value> args) {
    const int start = _length;
    PutFormat(format, args);
    if (const int needed = _length; needed > Capacity()) {
        // With capacity 8 and length 5, appending 6 characters counts up to 11. Positions 5 to 7
        // are blanked again, the length returns to 5, and the message says 11 > 8.
        Truncate(start);
        ThrowOutOfCapacity(needed, Capacity());
    }
    return *this;
}

void UString::Truncate(int length) {
    // After a failed append the length may lie beyond the buffer, hence the minimum.
    std::fill(_buffer.begin() + length, _buffer.begin() + std::min(_length, Capacity()), u'\0');
    _length = length;
}

void UString::Put(char16_t c) {
    if (_length < Capacity()) _buffer[_length] = c;
    ++_length;
}

void UString::PutFormat(std::string_view format, std::span<const Value> args) {
    std::size_t literal = 0;
    // Only the format is scanned, so braces inside an argument's text are never filled. "{{0}}"
    // with 7 gives "{7}": the first brace has no digits after it and stays literal.
    for (auto open = format.find('{'); open != format.npos; open = format.find('{', open + 1)) {
        const auto close = format.find_first_not_of("0123456789", open + 1);
        if (close == format.npos || format[close] != '}') continue;
        // from_chars leaves the index untouched when there are no digits, so "{}" means the first
        // argument every time it occurs.
        std::size_t index = 0; // also for "{}"
        const auto parsed = std::from_chars(&format[open + 1], &format[close], index);
        // A placeholder without a matching argument stays in the text, since `literal` does not
        // move past it.
        if (parsed.ec == std::errc::result_out_of_range || index >= args.size()) continue;
        PutText(format.substr(literal, open - literal));
        PutValue(args[index]);
        literal = close + 1;
    }
    PutText(format.substr(literal));
}

void UString::PutValue(const Value& value) {
    std::visit(
        [this]<class T>(T held) {
            if constexpr (std::same_as<T, std::monostate>) {
                PutText("null");
            } else if constexpr (std::same_as<T, bool>) {
                PutText(held ? "True" : "False");
            } else if constexpr (std::same_as<T, char16_t>) {
                Put(held);
            } else if constexpr (std::integral<T>) {
                if (held < 0) Put(u'-');
                // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose
                // positive counterpart does not fit the signed type.
                PutDigits(held < 0 ? 0 - std::uint64_t(held) : held);
            } else if constexpr (std::floating_point<T>) {
                PutFixedPoint(held);
            } else if constexpr (std::same_as<T, std::string_view>) {
                PutText(held);
            } else {
                for (const char16_t c : held) Put(c);
            }
        },
        value);
}

void UString::PutText(std::string_view text) {
    while (!text.empty()) {
        const char32_t code = utf8::Take(text);
        if (code < kFirstSupplementary) {
            Put(char16_t(code));
        } else {
            // 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D. The low half can
            // take its ten bits from the code directly, as 0x10000 has none of them set: 0x200
            // gives DE00.
            Put(char16_t(kHighSurrogate + ((code - kFirstSupplementary) >> 10)));
            Put(char16_t(kLowSurrogate + (code & 0x3FF)));
        }
    }
}

void UString::PutDigits(std::uint64_t value) {
    const fmt::format_int digits(value);
    PutText({digits.data(), digits.size()});
}

template <std::floating_point T>
void UString::PutFixedPoint(T value) {
    if (std::isnan(value)) return PutText("NaN");
    if (value < 0) Put(u'-');
    const T magnitude = std::abs(value);
    constexpr auto kLargest = std::numeric_limits<std::uint64_t>::max();
    if (std::isinf(magnitude)) return PutText("Infinity");
    // Converting a value beyond the 64-bit range would be undefined. The limit itself rounds up to
    // 2^64 in floating point, so the comparison must be strict.
    PutDigits(magnitude < T(kLargest) ? std::uint64_t(magnitude) : kLargest);
    Put(u'.');
    T fraction = std::fmod(magnitude, T(1));
    // Takes one decimal per round and runs at least once: 2 gives "2.0", and 0.75 gives 7, then 5,
    // and stops.
    do {
        fraction *= 10;
        PutDigits(std::uint64_t(fraction));
        fraction = std::fmod(fraction, T(1));
    } while (fraction > 0);
}

void UStringStreamExtensions::Write(std::ostream& stream, const UString& text, int offset, int length) {
    constexpr std::size_t kBufferSize = 1024;
    static std::string sharedBuffer(kBufferSize, '\0');
    static std::mutex sharedBufferLock;
    // A 16-bit character takes at most three bytes.
    constexpr std::size_t kChunkSize = kBufferSize / 3;

    // `length` is an end position in the buffer, not a count from `offset`: offset 2 and length 5
    // write the characters 2, 3 and 4.
    auto rest = text.UnsafeText().substr(0, length == -1 ? text.Length() : length);
    rest.remove_prefix(std::min<std::size_t>(offset, rest.size()));
    // The buffer is shared by all calls, so the lock is held until the last chunk is in the
    // stream.
    const std::scoped_lock lock(sharedBufferLock);
    while (!rest.empty()) {
        auto chunk = rest.substr(0, kChunkSize);
        // A pair cut in two would come out as two replacement characters, so its first half waits
        // for the next chunk. At the very end there is no next chunk and the half is taken as it
        // is.
        if (chunk.size() < rest.size() && IsHighSurrogate(chunk.back())) chunk.remove_suffix(1);
        rest.remove_prefix(chunk.size());

        // A chunk of 341 characters needs at most 1023 bytes, so the buffer does not outgrow its
        // 1024.
        sharedBuffer.clear();
        while (!chunk.empty()) utf8::Append(sharedBuffer, TakeUtf16(chunk));
        stream.write(sharedBuffer.data(), std::ssize(sharedBuffer));
    }
}

} // namespace KVRT
