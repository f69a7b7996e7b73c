left Mayor = MC
right Marmalade = OrangeTabbyCat

[OrangeTabbyCatLv1]
Marmalade: Hey, boss. That big melon on the stall. How much without the melon? | 어이, 사장님. 저 노점 수박 말인데, 수박 빼면 얼마야?
Mayor: That would just be the box. | 그럼 상자만 남는데요.
Marmalade: Just the box, they say. Double wall, soft corners. I'll give you ten leaves. | 상자만이라니. 이중 골판지에 모서리도 부드러운데. 나뭇잎 열 장 줄게.
Marmalade: Free? You drive a hard bargain. Twelve, and that's my last offer. | 공짜라고? 흥정 세게 하네. 열두 장. 더는 못 줘.

[OrangeTabbyCatLv4]
Marmalade: Three hundred boxes, boss, and not one's the one. Too deep. Too square. Too shoe. | 상자가 삼백 갠데 딱인 게 없어. 깊거나, 각지거나, 신발 냄새거나.
Mayor: You're overflowing that one on every side. | 지금 그 상자는 사방으로 넘치는데요.
Marmalade: That's called a snug fit. I'm eighty per cent liquid. | 이런 걸 맞춤이라고 해. 난 팔 할이 액체거든.
? What would the right one be like? | 딱 맞는 상자는 어떤 건데요?
? How will you know it? | 찾으면 어떻게 알아봐요?
Marmalade: Had it once. Said ORANGES on the side. Warm all round, and it sort of hummed. | 한 번 있었어. 옆에 "귤"이라고 적힌 거. 따뜻하고 웅웅 울렸지.
Marmalade: I was tiny. Find me that, and name your price. I'll pay more. | 아주 어릴 때야. 찾아 주면 부르는 값에 얹어 줄게.

[OrangeTabbyCatLv7]
Mayor: I wrote to the fruit company. Same size, same year, and it says ORANGES. | 과일 회사에 편지를 썼어요. 같은 해, 같은 크기의 귤 상자예요.
Marmalade: No way. Boss. Hold my satchel. | 말도 안 돼. 사장님. 내 가방 좀 들어 봐.
Marmalade: Right smell. Right flaps. Turn round three times, and... huh. | 냄새 맞고. 날개 맞고. 세 바퀴 돌고 앉으면... 어라.
Mayor: Not right? | 아니에요?
Marmalade: It's cold. It doesn't hum. And it's roomy. I got bigger, how's it roomy? | 추워. 울리지도 않고. 게다가 넓어. 내가 컸는데 왜 넓지?
Mayor: Were you on your own in it, back then? | 그때 그 상자에 혼자 있었어요?
Marmalade: Nah, there were six of us, all purring in a heap, till folks came and picked... oh. | 아니, 여섯이 포개져 골골댔지. 하나씩 입양 가기 전까진... 아.
Marmalade: Well, that's a swindle. They don't sell that at any stall. | 이거 순 사기네. 그건 어느 노점에서도 안 팔잖아.

[OrangeTabbyCatLv10]
Marmalade: Got a deal for you, boss. One corner of a fridge box. Prime spot. | 사장님, 좋은 매물 있어. 냉장고 상자 한 귀퉁이. 명당이야.
Mayor: What's the rent? | 집세는 얼마예요?
Marmalade: I pay you five leaves. | 내가 나뭇잎 다섯 장 낼게.
? I'll do it for nothing. | 그냥 들어갈게요.
? Make it none, and move over. | 안 받을 테니 옆으로 좀 가요.
Marmalade: Robbery. Get in. Mind the corgi. And the sheep. That's the bear, he's the wall. | 날강도네. 들어와. 코기 조심. 양도. 그건 곰이야, 벽 담당.
Mayor: There's an elbow in my ear, and somebody's snoring. | 귀에 누구 팔꿈치가 닿고, 누가 코도 골아요.
Marmalade: Yeah. Hear that? It hums. | 응. 들려? 웅웅 울리잖아.
Mayor: It's a terrible box, you know. The side's just split. | 상자는 엉망이에요. 방금 옆구리도 터졌고요.
Marmalade: It's the one, boss. Not for sale. | 이게 딱이야, 사장님. 이건 안 팔아.
