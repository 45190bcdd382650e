unit Main;

{$IFDEF DEBUG}{$R *.fmx}{$ENDIF}
interface

uses
  System.SysUtils, Helpers in 'Helpers.pas';

type
  TMainForm = class(TForm) // the main window
    procedure Save(const AName: string);
  end;

implementation

(* Saves the document; TODO -oAnna -cFiles : ask before replacing *)
procedure TMainForm.Save(const AName: string);
const
  Query = '''
    Replace the existing file?
    It cannot be undone.
    ''';
begin
  ShowMessage(Format('Saved %s in %0:d seconds'#13#10'Done', [AName, 3]));
  Caption := 'Don''t ' + #$41#66'C';
  asm
    mov eax, 'abcd'
  end;
  { nested (* comment *) with text }
end;

end.
