#pragma once
// A node's password, kept only as a salted PBKDF2-HMAC-SHA256 hash: the
// document file never holds the text a reader has to type. A password that
// an older file kept as typed is hashed on demand, at the first comparison
// or when the document is saved, so that loading costs nothing per password.

#include <QByteArray>
#include <QString>

class XeNodePassword
{
public:
    static constexpr int kDefaultIterations = 20000;
    static constexpr int kSaltSize = 16;
    // Bounds of the rounds a hash may ask for: more would let a crafted file
    // stall every password check (one comparison stays well under a second).
    static constexpr int kMinIterations = 1;
    static constexpr int kMaxIterations = 50000;

    // True when the node asks for no password.
    bool isEmpty() const { return mHash.isEmpty() && mPending.isEmpty(); }
    // A new random salt each time; an empty text removes the password.
    void Set(const QString &plain, int iterations = kDefaultIterations);
    // The text as an older file kept it: hashed only when first needed.
    void SetPlain(const QString &plain);
    void Clear();
    // Exact, case-sensitive comparison of what the reader typed.
    bool Matches(const QString &typed) const;
    // True while a password read as typed is still waiting for its hash.
    bool IsPending() const { return !mPending.isEmpty(); }

    // What the file stores.
    QByteArray Salt() const;
    QByteArray Hash() const;
    int Iterations() const;
    // From the file; false (and nothing kept) for values no hash could have.
    bool SetStored(const QByteArray &salt, int iterations, const QByteArray &hash);

    static QByteArray Derive(const QString &plain, const QByteArray &salt, int iterations);

    // The same stored values, or a text waiting for its hash that is the
    // password the other holds.
    bool operator==(const XeNodePassword &other) const;

private:
    // Turns a pending text into its hash; the value it stands for is unchanged.
    void settle() const;

    mutable QByteArray mSalt;
    mutable QByteArray mHash;
    mutable int mIterations = 0;
    mutable QString mPending;
};
