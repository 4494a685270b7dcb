// AES-256 block encryption and decryption, one 16-byte block at a time.
#pragma once

struct aes_key_st;

// The key schedule of one direction: libcrypto's expanded key, owned.
class AesBlockCipher
{
public:
    AesBlockCipher();
    ~AesBlockCipher();
    AesBlockCipher(const AesBlockCipher &) = delete;
    AesBlockCipher &operator=(const AesBlockCipher &) = delete;

private:
    friend int AesKeySetupEncrypt(AesBlockCipher *cipher, const unsigned char key[32]);
    friend int AesKeySetupDecrypt(AesBlockCipher *cipher, const unsigned char key[32]);
    friend bool AesEncryptBlock(AesBlockCipher *cipher, const unsigned char in[16],
                                unsigned char out[16]);
    friend bool AesDecryptBlock(AesBlockCipher *cipher, const unsigned char in[16],
                                unsigned char out[16]);

    aes_key_st *key_ = nullptr;
    bool encrypting_ = false;
    int rounds_ = 0;
};

// AES-256 always runs 14 rounds.
inline constexpr int kAesRounds = 14;

// Set the cipher up for one direction with a 32-byte key; return the number of
// rounds, or 0 when libcrypto could not provide the cipher.
int AesKeySetupEncrypt(AesBlockCipher *cipher, const unsigned char key[32]);
int AesKeySetupDecrypt(AesBlockCipher *cipher, const unsigned char key[32]);
// Plain block operations (no chaining). False when the cipher is not set up
// for that direction or libcrypto fails.
bool AesEncryptBlock(AesBlockCipher *cipher, const unsigned char in[16], unsigned char out[16]);
bool AesDecryptBlock(AesBlockCipher *cipher, const unsigned char in[16], unsigned char out[16]);
