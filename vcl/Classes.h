#ifndef VQR_VCL_CLASSES_H
#define VQR_VCL_CLASSES_H
// Base classes in the VCL manner: TObject, TComponent with ownership, and
// string lists.
#include "platform/SysUtils.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

class EComponentError : public Exception {
public:
    using Exception::Exception;
};

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // Run once after the most derived constructor has finished (see Create)
    // and once before the destructor when the object is destroyed by Free or
    // by its owner, while it is still whole.
    virtual void AfterConstruction() {}
    virtual void BeforeDestruction() {}

    // BeforeDestruction, then delete. Prefer it to a plain delete for forms:
    // their OnDestroy runs only this way (or when their owner destroys them).
    void Free() {
        BeforeDestruction();
        delete this;
    }

    // Run-time class test: obj->InheritsFrom<TEdit>().
    template <class T> bool InheritsFrom() const { return dynamic_cast<const T*>(this) != nullptr; }
};

// new T(args...) followed by AfterConstruction, as the VCL constructs objects.
template <class T, class... Args> T* Create(Args&&... args) {
    T* obj = new T(std::forward<Args>(args)...);
    try {
        obj->AfterConstruction();
    } catch (...) {
        delete obj;
        throw;
    }
    return obj;
}

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent;

// Weak reference to a component: empty once the component is destroyed.
template <class T> class TComponentRef {
public:
    TComponentRef() = default;
    TComponentRef(T* obj) { Reset(obj); }
    TComponentRef& operator=(T* obj) {
        Reset(obj);
        return *this;
    }
    T* Get() const { return FAlive.expired() ? nullptr : FObj; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    void Reset(T* obj) {
        FObj = obj;
        FAlive = obj ? obj->AliveToken() : std::weak_ptr<void>();
    }
    T* FObj = nullptr;
    std::weak_ptr<void> FAlive;
};

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const;
    TComponent* FindComponent(const std::string& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents();
    // True from BeforeDestruction of the component or of any of its owners
    // on: nothing is dispatched to it any more (events, timers, posted calls).
    bool Destroying() const { return FDestroying; }
    // Marks the component and everything it owns as destroying.
    void BeforeDestruction() override;

    std::weak_ptr<void> AliveToken() const { return FAlive; }

    int Tag = 0;

protected:
    // Marks the component as being torn down; events stop being dispatched
    // and weak references to it are emptied.
    void BeginDestroy() {
        FDestroying = true;
        FAlive.reset();
    }

private:
    void MarkDestroying();

    TComponent* FOwner = nullptr;
    std::string FName;
    std::vector<TComponent*> FComponents;
    std::shared_ptr<int> FAlive = std::make_shared<int>(0);
    bool FDestroying = false;
};

// Runs fn later from the event loop, unless target is being destroyed or has
// been destroyed by then (a null target means no target). Exceptions go to
// Application->HandleException.
void PostCall(TComponent* target, std::function<void()> fn);

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TObject {
public:
    TStrings() = default;
    TStrings(const TStrings& other);
    TStrings& operator=(const TStrings& other);

    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& Strings(int index) const;
    const std::string& operator[](int index) const { return Strings(index); }
    void Put(int index, const std::string& s);
    TObject* Objects(int index) const;
    void PutObject(int index, TObject* obj);

    virtual int Add(const std::string& s) { return AddObject(s, nullptr); }
    virtual int AddObject(const std::string& s, TObject* obj);
    void Insert(int index, const std::string& s) { InsertObject(index, s, nullptr); }
    void InsertObject(int index, const std::string& s, TObject* obj);
    void Delete(int index);
    void Clear();
    void Exchange(int a, int b);
    void Move(int from, int to);
    virtual int IndexOf(const std::string& s) const;
    int IndexOfObject(const TObject* obj) const;
    void Assign(const TStrings& other);
    void AddStrings(const TStrings& other);

    // Lines joined with CR LF, each line ended by it; SetText splits on CR LF, LF or CR.
    std::string Text() const;
    void SetText(const std::string& text);
    std::string CommaText() const;
    void SetCommaText(const std::string& text);

    void BeginUpdate();
    void EndUpdate();

    TNotifyEvent OnChange;
    // Owner-side notification (the control that shows the list); not for handlers.
    std::function<void()> ChangeHook;

protected:
    struct Item {
        std::string S;
        TObject* Obj = nullptr;
    };
    void CheckIndex(int index, bool allowEnd = false) const;
    void Changed();
    virtual void DoInsert(int index, const std::string& s, TObject* obj);
    std::vector<Item> FItems;

private:
    int FUpdateCount = 0;
    bool FChangedWhileUpdating = false;
};

class TStringList : public TStrings {
public:
    TStringList() = default;
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates = dupIgnore;
    bool CaseSensitive = false;

    int AddObject(const std::string& s, TObject* obj) override;
    int IndexOf(const std::string& s) const override;
    void Sort();
    // Position where s is or would be inserted in a sorted list.
    bool Find(const std::string& s, int& index) const;

private:
    int Compare(const std::string& a, const std::string& b) const;
    bool FSorted = false;
};

// VCL's list of untyped pointers. It owns nothing: freeing the list leaves
// the items alone.
class TList : public TObject {
public:
    TList() = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    void* Items(int index) const;
    void* operator[](int index) const { return Items(index); }
    void Put(int index, void* item);
    void* First() const { return Items(0); }
    void* Last() const { return Items(Count() - 1); }

    int Add(void* item);
    void Insert(int index, void* item);
    void Delete(int index);
    // Index of the removed item, or -1 when the list did not hold it.
    int Remove(void* item);
    // Removes the item and returns it, or null when the list did not hold it.
    void* Extract(void* item);
    void Clear();
    int IndexOf(const void* item) const;
    void Exchange(int a, int b);
    void Move(int from, int to);
    // Drops the null entries.
    void Pack();

private:
    void CheckIndex(int index, bool allowEnd = false) const;
    std::vector<void*> FItems;
};

#endif // VQR_VCL_CLASSES_H
