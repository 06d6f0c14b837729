/*
 * Parses delimited text into a heap array of int or unsigned numbers, copies counted byte buffers,
 * and raises integers to powers with a range check. Parse frees the old array and counts the
 * fields with CountNumbers. It then allocates one slot per field and reads each field's leading
 * digits. A value too large for T is clamped to T's maximum and sets Overflow, which makes
 * AllInRange fail.
 */
#include "kvsnmp/KvNumList.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "kvsnmp/KvSNMPError.h"
#include "platform/NumberText.h"

template <typename T> int32_t KvNumList<T>::CountNumbers(const char* text) const {
    if (!text || !*text) return 0;
    // There is one more field than there are delimiters, so "1.2." counts 3 fields and its last,
    // empty field reads as 0.
    int32_t n = 1;
    for (const char* p = text; *p; ++p)
        if (*p == Delimiter) ++n;
    return n;
}

template <typename T> KvNumList<T>& KvNumList<T>::Parse(const char* text) {
    delete[] Values;
    Values = nullptr;
    Overflow = false;
    Count = CountNumbers(text);
    if (Count == 0) return *this;
    Values = new T[size_t(Count)]();

    // Each number is the digits that start its field; what follows them (a
    // fraction, say) is ignored, so 2.5 reads as 2.
    constexpr uint64_t limit = std::numeric_limits<T>::max();
    std::string_view rest(text);
    for (int32_t k = 0; k < Count; ++k) {
        const size_t end = std::min(rest.find(Delimiter), rest.size());
        std::string_view field = rest.substr(0, end);
        while (!field.empty() && field[0] == ' ')
            field.remove_prefix(1);
        uint64_t number = 0;
        ScanUInt(field, number);
        if (number > limit) Overflow = true;
        Values[k] = T(std::min(number, limit));
        // This also skips the delimiter. On the last field, end equals size and the min keeps the
        // view from moving past its end.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return *this;
}

template <typename T>
bool KvNumList<T>::AllInRange(uint32_t minimum,
                              uint32_t maximum) const requires std::is_same_v<T, unsigned int> {
    if (Overflow) return false;
    for (int32_t i = 0; i < Count; ++i)
        if (Values[i] < minimum || Values[i] > maximum) return false;
    return true;
}

template <typename T> int KvNumList<T>::IndexOf(int32_t key) const requires std::is_same_v<T, int> {
    for (int32_t i = 0; i < Count; ++i)
        if (Values[i] == key) return i;
    return -1;
}

template class KvNumList<int>;
template class KvNumList<unsigned int>;

KvBinaryString& KvBinaryString::operator=(const KvBinaryString& other) {
    if (this != &other) Assign(other.Bytes, other.Length);
    return *this;
}

// The copy is made before the old bytes are freed, so data may point into Bytes. A length of zero
// or less leaves no buffer and Length 0. A null data pointer with a positive length gives zeroed
// bytes.
void KvBinaryString::Assign(const uint8_t* data, int32_t length) {
    uint8_t* copy = nullptr;
    if (length > 0) {
        copy = new uint8_t[size_t(length)]();
        if (data) std::copy(data, data + length, copy);
    }
    delete[] Bytes;
    Bytes = copy;
    Length = length > 0 ? length : 0;
}

void KvBinaryString::Clear() {
    delete[] Bytes;
    Bytes = nullptr;
    Length = 0;
}

int32_t IntPower(int32_t base, uint32_t exponent) {
    int64_t result = 1;
    for (uint32_t i = 0; i < exponent; ++i) {
        result *= base;
        if (result > INT32_MAX || result < INT32_MIN) RaiseKvError(kvIndexOutOfRange);
        // Once the result is 0 or 1 in magnitude it stays within range.
        if (result == 0 || result == 1) break;
        // When the result is -1, the sign comes from the exponent - i - 1 factors still to
        // multiply. For example, with base -1 and exponent 4, three factors remain at i=0, which
        // is odd, so the result is 1.
        if (result == -1) {
            result = (exponent - i - 1) % 2 ? 1 : -1;
            break;
        }
    }
    return int32_t(result);
}
