#!/usr/bin/env python3
"""Writes the text of the disc's nine presentation pages, forms/content/dorvN.rtf, and the
dictionary's about text, forms/content/copyright.rtf: our own text about the publisher's
(invented) titles, in Greek, as RTF in code page 1253 (\\ansicpg1253, fonts with \\fcharset161,
characters above 127 as \\'xx). What page 1 says of the dictionary on the disc is taken from
the sources, so that it holds for every disc: the entry counts of the built-in data
(dictionary/core/MainData.h, the sizes the producer fills the index to); and page 9 gives the
publisher's addresses as the about box shows them (dictionary/CopyrightFormU.h). Run by hand;
the files are committed."""
import os, re, sys

top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

def source_value(path, pattern):
    with open(os.path.join(top, path), encoding="utf-8") as f:
        match = re.search(pattern, f.read())
    if not match: raise ValueError("%s: no %s" % (path, pattern))
    return match.group(1)

def greek_number(n):  # 50929 -> 50.929
    return "{:,}".format(n).replace(",", ".")

english_entries = int(source_value("dictionary/core/MainData.h", r"EnglishEntryCount = (\d+);"))
greek_entries = int(source_value("dictionary/core/MainData.h", r"GreekEntryCount = (\d+);"))
web_address = source_value("dictionary/CopyrightFormU.h", r'PublisherWebAddress\[\] = "([^"]+)"')
mail_address = source_value("dictionary/CopyrightFormU.h", r'PublisherMailAddress\[\] = "([^"]+)"')

pages = [
    ("Λεξικό Velmoria", "Ελληνοαγγλικό και Αγγλοελληνικό Λεξικό",
     ["Το Velmoria είναι το ηλεκτρονικό λεξικό των Εκδόσεων Dorvaki για τον υπολογιστή σας. "
      "Με %s αγγλικά και %s ελληνικά λήμματα, δίνει τη μετάφραση τη στιγμή που πληκτρολογείτε."
      % (greek_number(english_entries), greek_number(greek_entries)),
      "Μεταφράζει ακόμη και το κείμενο που αντιγράφετε από οποιοδήποτε άλλο πρόγραμμα."],
     ["Αναζήτηση καθώς πληκτρολογείτε", "Λήμματα δικά σας και σημειώσεις", "Εκτύπωση και αντιγραφή"]),
    ("Γραμματική Νεοελληνική", "Θεωρία και ασκήσεις",
     ["Μια πλήρης γραμματική της νέας ελληνικής γλώσσας, γραμμένη απλά και καθαρά, για μαθητές και ενήλικες.",
      "Κάθε κεφάλαιο κλείνει με ασκήσεις και τις λύσεις τους."],
     ["Κλίση ονομάτων και ρημάτων", "Σύνταξη και στίξη", "Πάνω από 800 ασκήσεις"]),
    ("Ορθογραφικό Λεξικό", "Η σωστή γραφή των λέξεων",
     ["Πώς γράφεται σωστά μια λέξη; Το Ορθογραφικό Λεξικό δίνει την απάντηση για σαράντα χιλιάδες λέξεις, "
      "με τον τονισμό, τον συλλαβισμό και τις δύσκολες περιπτώσεις."],
     ["Τονισμός και συλλαβισμός", "Παράγωγα και σύνθετα", "Πίνακες κλίσης"]),
    ("Λεξικό Συνωνύμων", "και Αντωνύμων",
     ["Βρείτε την κατάλληλη λέξη για κάθε περίσταση. Το λεξικό προτείνει συνώνυμα και αντώνυμα, "
      "με παραδείγματα χρήσης από τον σύγχρονο λόγο."],
     ["25.000 λήμματα", "Παραδείγματα χρήσης", "Εκφράσεις και ιδιωματισμοί"]),
    ("Αγγλικά για Αρχάριους", "Βήμα προς βήμα",
     ["Μάθετε αγγλικά από την αρχή, με τον δικό σας ρυθμό. Σαράντα σύντομα μαθήματα με διαλόγους, "
      "λεξιλόγιο και γραμματική, για το σπίτι και το ταξίδι."],
     ["40 μαθήματα", "Λεξιλόγιο 2.000 λέξεων", "Τεστ προόδου"]),
    ("Επιστημονικοί Όροι", "Ιατρική, Τεχνολογία, Οικονομία",
     ["Οι όροι της επιστήμης και της τεχνολογίας στα ελληνικά και στα αγγλικά, με σύντομες εξηγήσεις. "
      "Για φοιτητές, μεταφραστές και επαγγελματίες."],
     ["12.000 όροι", "Ευρετήριο και στις δύο γλώσσες", "Συντομογραφίες"]),
    ("Παροιμίες και Φράσεις", "Η σοφία του λαού",
     ["Χίλιες ελληνικές παροιμίες και φράσεις, με την εξήγησή τους, την προέλευσή τους "
      "και την αντίστοιχη αγγλική έκφραση όπου υπάρχει."],
     ["1.000 παροιμίες", "Η αγγλική αντιστοιχία", "Ευρετήριο λέξεων"]),
    ("Ιστορικός Άτλαντας", "Από την αρχαιότητα ως σήμερα",
     ["Η ιστορία του ελληνικού κόσμου σε εκατό χάρτες, με χρονολόγιο και σύντομα κείμενα για κάθε περίοδο."],
     ["100 έγχρωμοι χάρτες", "Χρονολόγιο", "Ευρετήριο τόπων"]),
    ("Επικοινωνία", "Εκδόσεις Dorvaki",
     ["Για πληροφορίες, παραγγελίες και τεχνική υποστήριξη επικοινωνήστε μαζί μας. "
      "Θα χαρούμε να ακούσουμε τη γνώμη σας για τα βιβλία και τα προγράμματά μας."],
     ["Τηλέφωνο: 210 000 0000", "Ηλεκτρονικό ταχυδρομείο: " + mail_address, "Ιστοσελίδα: " + web_address]),
]

def esc(text):
    out = []
    for ch in text:
        b = ch.encode("cp1253")
        if len(b) != 1: raise ValueError(ch)
        c = b[0]
        if c in (0x5C, 0x7B, 0x7D): out.append("\\" + chr(c))
        elif c >= 0x80: out.append("\\'%02x" % c)
        else: out.append(chr(c))
    return "".join(out)

outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "forms", "content")
for n, (title, subtitle, paras, bullets) in enumerate(pages, 1):
    lines = [
        r"{\rtf1\ansi\ansicpg1253\deff0",
        r"{\fonttbl{\f0\fswiss\fcharset161 Tahoma;}{\f1\froman\fcharset161 Times New Roman;}{\f2\fnil\fcharset2 Symbol;}}",
        r"{\colortbl;\red28\green63\blue122;\red122\green28\blue46;\red64\green64\blue64;}",
        r"\viewkind4\uc1\pard\sa60\qc\cf1\b\f0\fs28 " + esc(title) + r"\b0\par",
        r"\pard\sa160\qc\cf2\i\fs18 " + esc(subtitle) + r"\i0\par",
    ]
    for p in paras:
        lines.append(r"\pard\sa120\qj\cf3\f1\fs20 " + esc(p) + r"\par")
    for b in bullets:
        lines.append(r"\pard\fi-200\li360\sa40\cf1\f0\fs18\'95\tab\f0\cf3 " + esc(b) + r"\par")
    lines.append(r"\pard\sa0\qr\cf1\i\f0\fs16 " + esc("Εκδόσεις Dorvaki") + r"\i0\par")
    lines.append("}")
    data = "\r\n".join(lines)
    if n % 2 == 0: data += "\r\n"   # some with a final line break, some without
    with open(os.path.join(outdir, "dorv%d.rtf" % n), "w", newline="") as f:
        f.write(data)

# The about text of the dictionary (shown by its about box, 239 pixels wide).
about = [
    (r"\qc\cf1\b\fs20 ", "Velmoria"),
    (r"\qc\cf2\i\fs16 ", "Ελληνοαγγλικό και Αγγλοελληνικό Λεξικό, έκδοση 1.2"),
    (r"\qj\cf3\fs16 ", "Copyright © Εκδόσεις Dorvaki. Με την επιφύλαξη παντός δικαιώματος."),
    (r"\qj\cf3\fs16 ", "Το πρόγραμμα και τα δεδομένα του λεξικού προστατεύονται από τη νομοθεσία για την "
     "πνευματική ιδιοκτησία. Απαγορεύεται η αντιγραφή, η τροποποίηση και η διανομή τους, ολική ή μερική, "
     "χωρίς τη γραπτή άδεια του εκδότη."),
    (r"\qj\cf3\fs16 ", "Για απορίες, παρατηρήσεις και τεχνική υποστήριξη επισκεφθείτε την ιστοσελίδα μας "
     "ή στείλτε μας μήνυμα στη διεύθυνση που βλέπετε επάνω."),
]
lines = [r"{\rtf1\ansi\ansicpg1253\deff0",
         r"{\fonttbl{\f0\fswiss\fcharset161 Tahoma;}}",
         r"{\colortbl;\red28\green63\blue122;\red122\green28\blue46;\red64\green64\blue64;}",
         r"\viewkind4\uc1"]
for style, text in about:
    lines.append(r"\pard\sa80" + style + esc(text) + (r"\b0" if r"\b" in style else "") +
                 (r"\i0" if r"\i" in style else "") + r"\par")
lines.append("}")
with open(os.path.join(outdir, "copyright.rtf"), "w", newline="") as f:
    f.write("\r\n".join(lines) + "\r\n")
