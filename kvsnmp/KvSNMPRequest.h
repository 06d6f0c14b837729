#pragma once
// One request context over the global session: target settings, the
// variable list it reads and writes, blocking and asynchronous steps.
#include "kvsnmp/KvLifetime.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPPdu.h"
#include "kvsnmp/KvSNMPSession.h"
#include "kvsnmp/KvSNMPVarList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class KvSNMPRequest;

// Receives the failures of blocking steps and refused sends, with the
// request they belong to.
using KvRequestErrorEvent = std::function<void(KvSNMPRequest* Sender, KvSNMPError* E)>;

class KvSNMPRequest {
public:
    KvSNMPRequest();
    virtual ~KvSNMPRequest();
    KvSNMPRequest(const KvSNMPRequest&) = delete;
    KvSNMPRequest& operator=(const KvSNMPRequest&) = delete;

    KvRequestErrorEvent OnError;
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
    // A send refused before anything went out fills *refusal (when given)
    // with the record OnError receives.
    void GetAsync(bool& ok, KvContinuation continuation, bool first, KvSNMPError* refusal = nullptr);
    // A value source gives the k-th selected column the k-th text.
    bool SetSync(bool& ok, KvSNMPError& error, const std::string& columns,
                 const std::vector<std::string>* source);
    void SetAsync(bool& ok, KvContinuation continuation, bool storeValues, const std::string& columns,
                  const std::vector<std::string>* source, KvSNMPError* refusal = nullptr);

    // The walk: reads the list once (scalars) or row by row (a table) until
    // it ends, fails or is stopped. Both drivers and the tests use it.
    //
    // Blocking: onRow runs for every row read; it returns false to stop the
    // walk, after which the request is not touched again (onRow may have
    // destroyed it). True when the walk ran to its end; ok false when a step
    // failed (reported to OnError).
    bool Walk(bool& ok, const std::function<bool()>& onRow);
    // Asynchronous: one step out at a time. The next step is sent before a
    // row is handed to onRow, so the agent works while the row is shown.
    // onEnd runs once: with the failure, with WalkFinished true at the end,
    // or with WalkFinished false when Active was cleared. A row handler that
    // throws ends the walk with the exception's message. False (and
    // *refusal filled when the send was refused) when nothing was sent, also
    // when a walk of this request is still out.
    bool StartWalk(KvContinuation onRow, KvContinuation onEnd, KvSNMPError* refusal = nullptr);
    bool Walking() const { return FWalk != nullptr || FBlockingWalk; }
    bool MatchRowFilter() { return MatchFilter(RowFilter); }
    bool MatchFilterText(const std::string& filter) { return MatchFilter(filter); }
    void KeysFromIndex(const std::string& suffix);
    std::string KeysToIndex();
    // A host name is looked up when a Get or Set starts, not at each walk step.
    void BuildTarget(KvTarget& target, bool start = true);
    void BuildPdu(int kind, KvPdu& pdu);
    static void OnAsyncResponse(KvSNMPRequest* request, int32_t reason, KvPdu* pdu,
                                const KvContinuation& continuation, bool storeValues, KvPduKind kind,
                                const KvTarget* target);
    // The steps of the walk: the next PDU and the store of its answer (whose
    // bindings it takes). NotItsAnswer: the bindings do not answer the ones
    // sent (another count, or a GET answered for other OIDs).
    enum class StepResult { NoRow, Row, NotItsAnswer };
    StepResult StoreStep(KvPdu& answer);
    int64_t GetErrorSerial() const { return ErrorSerial; }
    // The failure the request reported last (to OnError, if set): what a
    // blocking caller shows when a step failed.
    const KvSNMPError& LastFailure() const { return FLastFailure; }

    // True for the item types walked column by column.
    bool IsTableList() const { return VarList.ItemType == MVT_FMV || VarList.ItemType == MVT_UMV; }

private:
    friend void KvFinalWait(KvSNMPRequest& request);
    // See KvFinalWait.
    void FinishOutstanding();

    // Where one column of a table walk stands.
    struct ColumnState {
        bool Ended = false; // left its column, repeated or went back: ended for the rest of the walk
        bool Held = false;  // Answer lies beyond the row read last and waits for its own row
        KvVb Answer;
    };
    struct WalkState {
        KvContinuation Row;
        KvContinuation End;
        KvSNMPError Failure; // a row handler's exception, reported when the step out has come back
    };

    std::string BaseOid(int index) const;
    // Its length, without making it.
    size_t BaseLength(int index) const;
    // The same without a copy when the list has no instance suffix; else
    // made in scratch.
    const std::string& BaseOid(int index, std::string& scratch) const;
    // The OID the step built last asked for this variable.
    std::string AskedOid(int index) const;
    bool IsV1End(const KvPdu& answer);
    // A v1 agent answers a GETNEXT with noSuchName at the binding of a column
    // that has nothing after it: that column ends. True when others go on.
    bool EndV1Column(const KvPdu& answer);
    bool HasColumnToAsk() const;
    void PrepareSet(const std::string& columns, const std::vector<std::string>* source);
    void ReportError(int32_t code, const std::string& message, KvSNMPError* record = nullptr);
    // Refuses a Set PDU that must not go out; true when refused.
    bool RefuseSet(const KvPdu& pdu, KvSNMPError& error);
    void SendAsync(bool& ok, KvPduKind kind, const KvPdu& pdu, const KvTarget& target,
                   KvContinuation continuation, bool storeValues, KvSNMPError* refusal);
    void OnWalkStep(KvSNMPError* E);
    void EndWalk(KvSNMPError* E);

    KvSNMPError FLastFailure;
    std::string FAgentAddress;         // Device.Address in dotted form, from the last start
    std::vector<ColumnState> FColumns; // by variable index
    std::vector<int> FSent;            // the variable of each binding of the step built last
    int FSkippedPlaceholders = 0;      // Set variables left out because they hold no value
    // The instance the last read found for a table list without key columns
    // (its variables are written there; ".0" before any read).
    std::string FKeylessInstance;
    std::unique_ptr<WalkState> FWalk;
    bool FBlockingWalk = false;
    KvLifetime FLifetime;
};

// The last wait of a window before it destroys its request: lets the
// answers still outstanding in, at most 6000 ms, drops what is left unseen
// and ends the request (Active false, nothing outstanding). It runs the event
// loop, so it is never called from a destructor (a destructor only drops
// what is outstanding); inside a pump step it only drops, since no answer can
// come in there.
void KvFinalWait(KvSNMPRequest& request);

// Numeric comparison of dotted OIDs: -1, 0 or 1.
int KvCompareOids(std::string_view a, std::string_view b);
