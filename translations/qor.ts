<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open as &amp;read-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Qor is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

Qor is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.

You should have received a copy of the GNU General Public License along with Qor. If not, see &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DLL Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded RichEdit DLL version %1<byte value="xd"/>
<byte value="xd"/>
Major Version = %2<byte value="xd"/>
Minor Version = %3<byte value="xd"/>
Release Version = %4<byte value="xd"/>
Build Version = %5</source>
        <extracomment>Keep the line breaks (<byte value="xd"/>
) and the &quot; = &quot; of each line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAppMessageHook</name>
    <message>
        <source>The file name was cut off on its way from another copy of the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown printer %1; the printers are: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be printed on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot print %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown page style %1; the styles are: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF file may not replace the document being printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: no such folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--print needs a FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output takes one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: qor [--help | --version] [--] [FILE...]
       qor --print [--printer NAME] [--style NAME] [--output FILE.pdf] [--] FILE...
Opens each FILE in a tab of its own: plain text and rich text (RTF) for editing, any
other file read-only as a dump of its bytes. While the editor runs, a new start hands
its files to the running window.

  --help     print this text and exit
  --version  print the version of qor and of Qt and exit
  --         end the options: every later argument is a FILE

  --print    print each FILE as the Print command does, without a window, and exit
  --printer NAME     on that printer (default: the configured one)
  --style NAME       with that page style (default: the configured current style)
  --output FILE.pdf  into that PDF file with the &quot;Print to PDF&quot; printer (one FILE)
</source>
        <extracomment>The whole text of --help. The option names, NAME, FILE and FILE.pdf are what the user types and stay; keep the line breaks and the column of the explanations.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;qor --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running copy did not confirm within %1 seconds that it has the files; they open there if it takes them later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot tell whether the editor is already running (%1); this copy runs on its own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGotoLineForm</name>
    <message>
        <source>Go To Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQorApplication</name>
    <message>
        <source>Unknown exception.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQorMainForm</name>
    <message>
        <source>Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset: %1 (%2)</source>
        <extracomment>The position in a file dump: %1 the offset in hexadecimal (&quot;0000:0010&quot;), %2 in decimal.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1  Column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error was encountered when sending mail.  MAPI returned an error code of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - File | Send</source>
        <extracomment>The caption of the message: %1 is the program&apos;s title, then the menu path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must close all document windows before changing the Wrap Document Tabs setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must close all document windows before changing the Stay On Top setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading configuration information from the Registry.<byte value="xd"/>
<byte value="xd"/>
If this is the first time that you have run this program, please ignore this warning.<byte value="xd"/>
<byte value="xd"/>
If you have run this program before, this error, although unusual, is not fatal.  However, user configurable options, such as printer selections and page layouts cannot be restored.  Changes you make to your configuration during the current session will, if possible, be saved when you exit the program.  They should then be available when the program is run again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing configuration information to registry.<byte value="xd"/>
<byte value="xd"/>
This error is unusual, but not fatal.  Any changes that you have made to the program&apos;s configuration may not have been saved.  The next time that you start the program, configuration changes that you have made in the current session may not be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qor Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current configuration information now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore configuration information now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font size must be between %1 and %2 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all open documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current document to a new file or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1 Column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New|Create a new document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plain Text          </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new plain text document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rich Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new Rich Text (RTF) document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File Dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new file dump document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open|Open an existing document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a recently used file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Favorites...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the list of favorites to open a file or edit the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save|Save the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current document with to different name or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all modified documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close|Close the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All|Close all open documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print|Print the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview|Display the current document formatted to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup|Change print margins, orientation, and other settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page St&amp;yle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the style sheet to be used for printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send active document as plain text via electronic mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit|Close all documents and exit the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo|Undo last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo|Redo last undone change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut|Cut to ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy|Copy to ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste|Paste from ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste &amp;Special...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select format for pasting clipboard contents into document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all text in the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Date|Insert the current date and time into the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &amp;Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert an embedded object into the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find|Find text in document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace|Replace text in document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Forward|Repeat last search operation forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp;Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seach Backward|Repeat last search operation backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go To Line...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to a specified in the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For&amp;mat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold|Add/remove bold formatting to/from selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italics|Add/remove italic formatting to/from selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Underlne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline|Add/remove underline format to/from selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font|Set font for selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullet &amp;Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullets|Toggle paragraph bullet style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph|Set paragraph alignment to left, centered, or right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left|Align paragraph text to the left margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center|Center paragraph text between margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right|Align paragraph text to the right margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;ndent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent|Indent paragraph to next tab stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Outdent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdent|Outdent paragraph to prior tab stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View document properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Word Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set word wrap to window, printer page, or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display text without breaking long lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To &amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break long lines to fit within the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To &amp;Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break long lines to fit within the current printer page margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font|Change text font for entire document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset entire document&apos;s font to default for associated style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tab Stops...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set tab stops for entire document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go To Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make first, last, next, or previous tab the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to first document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to last document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to next document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to previous document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display document as plain text, Rich Text, or as a file dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View document as plain ASCII text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View document as Rich Text (RTF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View document as a file dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change program settings and options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Document Types...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define document types and associations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Style Sheets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit print styles, headers and footers, and associate with document types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wrap Document Tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap tabs on multiple rows to fit within window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Qor on top of all other windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatic Word Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select entire words when selecting text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Selection &amp;Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show selection bar (the small margin to the left of the text for selecting lines with the mouse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve Configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current program configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore configuration to the state last saved or when the program was started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mmands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Procedures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search for Help On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Browse Favorite</source>
        <extracomment>A dialog&apos;s caption: %1 is the program&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search For Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 occurrence replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences replaced.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Replace All</source>
        <extracomment>The caption of the message: %1 is the program&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the file has changed since; it opens as an untitled copy)</source>
        <extracomment>One line of the recovery question: %1 is the document&apos;s file name or title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not closed properly. Recover the unsaved changes of these documents?
</source>
        <extracomment>%1 is the program&apos;s title; the documents follow, one on each line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n journal(s) of unsaved changes cannot be read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>These unsaved changes could not be recovered; what was kept of them stays in %1:

</source>
        <extracomment>%1 is the folder of the journals; the problems follow, one on each line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size|Selected text size in points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color|Select font color from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color|Select background color from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Buttons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRichEditControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
