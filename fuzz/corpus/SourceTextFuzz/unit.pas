{ Pascal unit: the same scanner sees its comments }
unit Unit1;
(* old style comment *)
interface
const Msg = 'Don''t save'#13#10'twice';
implementation
// line comment
end.
