// SPDX-License-Identifier: GPL-3.0-or-later
/* The C interface between the editor and a text converter plug-in: a shared library that turns
   files of a foreign format into RTF and back. Plug-ins export these functions by name; the
   editor loads one library for each import or export and unloads it afterwards.

   Strings are zero-terminated UTF-8. RTF travels through a transfer buffer of
   QOR_CONVERTER_BUFFER_SIZE bytes that the editor owns: on import the converter fills it and
   calls the output callback with the byte count; on export the converter calls the input
   callback, which fills it and answers the byte count (0 at the end). A callback answers a
   negative converter code when it fails; the converter then stops and returns that code. */
#ifndef QOR_TEXTCONVERTERAPI_H
#define QOR_TEXTCONVERTERAPI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Converter result codes: 0 success, negative failures. A positive code is a success with a
   notice for the user (say, what was left out), whose text CchFetchLpszError gives. */
typedef int16_t FCE;
enum {
  fceNoErrWithNotice = 1,
  fceNoErr = 0,
  fceOpenInFileErr = -1,
  fceReadErr = -2,
  fceOpenConvErr = -3,
  fceWriteErr = -4,
  fceInvalidFile = -5,
  fceOpenExceptErr = -6,
  fceWriteExceptErr = -7,
  fceNoMemory = -8,
  fceInvalidDoc = -9,
  fceDiskFull = -10,
  fceDocTooLarge = -11,
  fceOpenOutFileErr = -12,
  fceUserCancel = -13,
  fceWrongFileType = -14
};

#define QOR_CONVERTER_BUFFER_SIZE 16384
#define QOR_CONVERTER_CLASS_SIZE 256  /* bytes of the class block, terminator included */
#define QOR_CONVERTER_ERROR_SIZE 256  /* bytes of the error text buffer, terminator included */

/* Output callback (count of bytes in the buffer, percent done) and input callback (ignored,
   percent done): see above. */
typedef int32_t (*PFN_RTF)(int32_t cchBuff, int32_t nPercent);

/* Required. Non-zero when the converter is ready; module is the editor's executable. */
typedef int32_t (*PFN_InitConverter32)(void* ownerWindow, const char* module);
/* Called before the library is unloaded. */
typedef void (*PFN_UninitConverter)(void);
/* Required. 1 when the file is in the converter's format, with the format's class written into
   classBlock (QOR_CONVERTER_CLASS_SIZE bytes); 0 when it is not; a negative code on failure. */
typedef FCE (*PFN_IsFormatCorrect32)(const char* fileName, char* classBlock);
/* Required. Reads the file and hands its RTF out through output. storage is always null. */
typedef FCE (*PFN_ForeignToRtf32)(const char* fileName, void* storage, char* buffer, const char* className,
                                  const char* subset, PFN_RTF output);
/* Writes the file from the RTF fetched through input; className chooses the format. */
typedef FCE (*PFN_RtfToForeign32)(const char* fileName, void* storage, char* buffer, const char* className,
                                  PFN_RTF input);
typedef int32_t (*PFN_RegisterApp)(uint32_t flags, void* registration);
/* Writes the text for a code into text (size bytes); non-zero when it wrote one. */
typedef int32_t (*PFN_CchFetchLpszError)(int32_t code, char* text, int32_t size);
typedef FCE (*PFN_GetReadNames)(char* classes, char* descriptions, char* extensions);
typedef FCE (*PFN_GetWriteNames)(char* classes, char* descriptions, char* extensions);
typedef FCE (*PFN_FRegisterConverter)(void* root);

#ifdef __cplusplus
}
#endif

#endif
