#pragma once
// Outcome codes of the library, their message tables and the library exception.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/SysUtils.h"

// Failure of one SNMP exchange as handed to the request's caller.
struct KvSNMPError {
    int32_t Code = 0;
    int32_t ErrorIndex = 0;
    std::string Message;
    std::string AgentAddress;
    uint16_t AgentPort = 0;
    bool WalkFinished = false;
    int64_t Serial = 0;
};

// A numbered table of message texts: the compiled texts until a message
// file replaces them.
class KvMessageTable {
public:
    template <size_t N>
    constexpr KvMessageTable(const char* const (&compiled)[N]) : Compiled(compiled), CompiledCount(int(N)) {}
    KvMessageTable(const KvMessageTable&) = delete;
    KvMessageTable& operator=(const KvMessageTable&) = delete;

    // The text of an entry. An entry past the loaded lines of a shorter file
    // yields its compiled text; an index outside both yields the empty text.
    std::string Entry(int index) const;
    // Number of entries held now (loaded lines, or the compiled count).
    int Count() const { return IsLoaded ? int(Lines.size()) : CompiledCount; }
    int CompiledEntries() const { return CompiledCount; }
    bool Loaded() const { return IsLoaded; }

    void Replace(std::vector<std::string> lines);
    void RestoreCompiled();

private:
    const char* const* Compiled;
    int CompiledCount;
    bool IsLoaded = false;
    std::vector<std::string> Lines;
};

extern constinit KvMessageTable CommonMessages;         // codes 0 .. -25
extern constinit KvMessageTable SnmpErrorMessages;      // codes -101 .. -118
extern constinit KvMessageTable SnmpV3ErrorMessages;    // codes -201 .. -217
extern constinit KvMessageTable UsmErrorMessages;       // codes -301 .. -314
extern constinit KvMessageTable SnmpClassErrorMessages; // codes -401 .. -423
extern constinit KvMessageTable KvSnmpErrorMessages;    // code -500 - i is entry i
extern constinit KvMessageTable SnmpStatusTemplates;    // Get (0) and Set (1) status lines

// Codes the library raises by name.
enum KvErrorCode : int32_t {
    kvOk = 0,
    kvBadLogicOperand = -1,
    kvEmptyValue = -3,
    kvIndexOutOfRange = -12,
    kvCannotCreateSession = -506,
    kvLoadBootCounter = -507,
    kvSaveBootCounter = -508,
    kvBadAddress = -509,
    kvGetNextSingleValue = -510,
    kvBadSyntax = -511,
    kvNullInExpression = -512,
    kvBadSyntaxInExpression = -513,
    kvBadKeyCount = -514,
    kvBadItemType = -515,
    kvBadPartSyntax = -517,
    kvBadPartValue = -518,
    kvPartIndexOutOfRange = -519,
    kvNoOptionList = -520,
    kvBadControlType = -521,
    kvTooFewControls = -522,
    kvUnknownError = -528,
};

// Maps a status of the SNMP layer (or an agent error status) to a code and
// the message the tables hold now. Never fails.
void TranslateStatus(int32_t status, int32_t& code, std::string& message);

// The message of a code of any band; "Unknown error code!" outside the bands.
std::string KvErrorMessage(int32_t code);

// Replaces a table by the non-blank lines of a message file; leaves it as it
// is when the file cannot be read or has no non-blank line.
void LoadMessageFile(KvMessageTable* table, const std::string& path);

// Loads the seven message files from <directory>/errmsg in the fixed order.
void LoadMessageFiles(const std::string& directory);

// Fills "[NAME]" placeholders in one left-to-right pass: inserted values are
// never searched again, and the text is never used as a format string.
std::string FillPlaceholders(const std::string& text,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// The library's exception: the message of its code, the code as help context.
class EKvSNMPError : public Exception {
public:
    explicit EKvSNMPError(int32_t code);
    int32_t Code() const { return HelpContext; }
};

[[noreturn]] void RaiseKvError(int32_t code);
