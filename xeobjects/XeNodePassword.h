#pragma once
// A node's password, kept only as a salted PBKDF2-HMAC-SHA256 hash: the
// document file never holds the text a reader has to type.

#include <QByteArray>
#include <QString>

class XeNodePassword
{
public:
    static constexpr int kDefaultIterations = 20000;
    static constexpr int kSaltSize = 16;

    // True when the node asks for no password.
    bool isEmpty() const { return mHash.isEmpty(); }
    // A new random salt each time; an empty text removes the password.
    void Set(const QString &plain, int iterations = kDefaultIterations);
    void Clear();
    // Exact, case-sensitive comparison of what the reader typed.
    bool Matches(const QString &typed) const;

    // What the file stores.
    QByteArray Salt() const { return mSalt; }
    QByteArray Hash() const { return mHash; }
    int Iterations() const { return mIterations; }
    // From the file; false (and nothing kept) for values no hash could have.
    bool SetStored(const QByteArray &salt, int iterations, const QByteArray &hash);

    static QByteArray Derive(const QString &plain, const QByteArray &salt, int iterations);

    bool operator==(const XeNodePassword &) const = default;

private:
    QByteArray mSalt;
    QByteArray mHash;
    int mIterations = 0;
};
