#pragma once
// One request context over the global session: target settings, the
// variable list it reads and writes, blocking and asynchronous steps.
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPPdu.h"
#include "kvsnmp/KvSNMPSession.h"
#include "kvsnmp/KvSNMPVarList.h"

#include <cstdint>
#include <string>
#include <vector>

class KvSNMPRequest {
public:
    KvSNMPRequest();
    virtual ~KvSNMPRequest();
    KvSNMPRequest(const KvSNMPRequest&) = delete;
    KvSNMPRequest& operator=(const KvSNMPRequest&) = delete;

    void (*OnError)(KvSNMPError* error) = nullptr;
    bool UseGetNext = false;
    int32_t Timeout = 0;
    int32_t Retries = 1;
    KvSNMPDevice Device;
    KvSNMPScope Scope;
    KvSNMPSecurity Security;
    KvSNMPVarList VarList;
    std::string RowFilter;
    bool Active = true;
    int32_t Outstanding = 0;
    int64_t ErrorSerial = 0;

    // Values, keys and formulas.
    virtual std::string ExpandExpression(const std::string& expression, bool quoteTexts, char marker);
    virtual std::string KeyFromIndex(int index, const std::string& suffix);
    virtual std::string KeyToIndex(int index);
    virtual void StoreValue(int index, const KvVb& binding);
    virtual void LoadValue(int index, KvVb& binding);
    virtual void ApplyFormula(int index, bool read);
    virtual bool MatchFilter(const std::string& filter);
    virtual bool IsOutOfColumn(const std::string& prefix, const std::string& lastOid,
                               const std::string& received);

    void LoadDefaults();
    bool GetSync(bool& ok, bool first);
    void GetAsync(bool& ok, KvRequestContinuation continuation, void* data, bool first);
    // A value source gives the k-th selected column the k-th text.
    bool SetSync(bool& ok, KvSNMPError& error, const std::string& columns,
                 const std::vector<std::string>* source);
    void SetAsync(bool& ok, KvRequestContinuation continuation, void* data, bool storeValues,
                  const std::string& columns, const std::vector<std::string>* source);
    bool MatchRowFilter() { return MatchFilter(RowFilter); }
    bool MatchFilterText(const std::string& filter) { return MatchFilter(filter); }
    void KeysFromIndex(const std::string& suffix);
    std::string KeysToIndex();
    void BuildTarget(KvTarget& target);
    void BuildPdu(int kind, KvPdu& pdu);
    static void OnAsyncResponse(KvSNMPRequest* request, int32_t reason, KvPdu* pdu,
                                KvRequestContinuation continuation, void* data, bool storeValues,
                                KvPduKind kind, const KvTarget* target);
    int64_t GetErrorSerial() const { return ErrorSerial; }
    // Lets the pump deliver the answers still outstanding, at most 6000 ms;
    // what is left then is dropped unseen. For a window that waits until its
    // request is idle before it is destroyed; it runs the event loop, so it
    // is never called from a destructor (the destructor only drops what is
    // outstanding).
    void FinishOutstanding();

    // True for the item types walked column by column.
    bool IsTableList() const { return VarList.ItemType == MVT_FMV || VarList.ItemType == MVT_UMV; }

private:
    enum class StepResult { NoRow, Row, ShortAnswer };
    std::string BaseOid(int index) const;
    bool IsV1End(const KvPdu& answer);
    StepResult StoreStep(const KvPdu& answer);
    void PrepareSet(const std::string& columns, const std::vector<std::string>* source);
    void ReportError(int32_t code, const std::string& message);
    void SendAsync(bool& ok, KvPduKind kind, const KvPdu& pdu, const KvTarget& target,
                   KvRequestContinuation continuation, void* data, bool storeValues);

    std::string FRowSuffix; // instance part of the row read last in this walk
};

// Numeric comparison of dotted OIDs: -1, 0 or 1.
int KvCompareOids(const std::string& a, const std::string& b);
