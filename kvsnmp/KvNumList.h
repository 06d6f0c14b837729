#pragma once
// Numbers read from a delimited text, a counted byte buffer, and the integer power.
#include <cstdint>
#include <string>
#include <type_traits>

template <typename T> class KvNumList {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, unsigned int>);

public:
    KvNumList() = default;
    ~KvNumList() { delete[] Values; }
    KvNumList(const KvNumList&) = delete;
    KvNumList& operator=(const KvNumList&) = delete;

    // Replaces the numbers by those of the text: one number per delimited
    // field, digits after a "." ignored, empty fields read as 0.
    KvNumList& Parse(const char* text);
    KvNumList& Parse(const std::string& text) { return Parse(text.c_str()); }
    int32_t CountNumbers(const char* text) const;

    // False also when a number was too large for T: it must not pass a
    // range check as the value it would wrap to.
    bool AllInRange(uint32_t minimum, uint32_t maximum) const requires std::is_same_v<T, unsigned int>;
    int IndexOf(int32_t key) const requires std::is_same_v<T, int>;

    int32_t Count = 0;
    T* Values = nullptr;
    char Delimiter = '.';
    bool Overflow = false; // some number did not fit in T (it holds T's maximum)
};

extern template class KvNumList<int>;
extern template class KvNumList<unsigned int>;

class KvBinaryString {
public:
    KvBinaryString() = default;
    KvBinaryString(const uint8_t* data, int32_t length) { Assign(data, length); }
    KvBinaryString(const KvBinaryString& other) { Assign(other.Bytes, other.Length); }
    KvBinaryString& operator=(const KvBinaryString& other);
    ~KvBinaryString() { delete[] Bytes; }

    void Assign(const uint8_t* data, int32_t length);
    void Clear();

    int32_t Length = 0;
    uint8_t* Bytes = nullptr;
};

// base to the power exponent (1 for exponent 0). A result outside 32 bits
// raises the library error -12 instead of wrapping around.
int32_t IntPower(int32_t base, uint32_t exponent);
