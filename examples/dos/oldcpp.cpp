// OLDCPP - C++ as it was written before the standard: <iostream.h>, <iomanip.h>, <strstream.h>
// and <fstream.h>, with everything in the global namespace. Prints a table of squares and cubes,
// writes it to a file and reads the last line back.
#include <fstream.h>
#include <iomanip.h>
#include <iostream.h>
#include <stdio.h>
#include <strstream.h>

int main() {
    cout << "OLDCPP - squares and cubes" << endl;
    for (int n = 1; n <= 5; n++)
        cout << setw(4) << n << setw(6) << n * n << setw(8) << n * n * n << endl;

    char buffer[64];
    ostrstream line(buffer, sizeof buffer);
    line << "hex of 255 is " << hex << 255 << ends;
    cout << buffer << endl;

    ofstream out("oldcpp.txt");
    out << "last line " << 42 << endl;
    out.close();
    ifstream in("oldcpp.txt");
    char word[16];
    int number = 0;
    in >> word >> word >> number;
    cout << "read back " << number << endl;
    in.close();
    remove("oldcpp.txt");
    return 0;
}
